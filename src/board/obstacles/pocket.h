#pragma once

#include "board/obstacles/block_interface.h"

/// Takes any number of rolling candies, and never leaves.
class Pocket : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}
  void GoalIn(Side direction) override;
};
