#pragma once

#include "board/obstacles/block_interface.h"

/// Each hit on its cell raises the milk by a row. Once the milk reaches the exits, the cartons go and crackers come.
class MilkCarton : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int fromCrushId, int subId) override;

  void DestroyMilkCarton() { Vanish(); }
};
