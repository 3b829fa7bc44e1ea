#pragma once

#include "board/obstacles/block_interface.h"

/// Fills a gap in a digging level's board, and shuts its cell to everything.
class DigBlank : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
};
