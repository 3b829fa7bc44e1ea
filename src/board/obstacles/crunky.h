#pragma once

#include "board/obstacles/block_interface.h"

/// A box that takes one to three hits, on it or beside it.
class Crunky : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int fromCrushId, int subId) override;

  int level = 1;  ///< Hits left.
};
