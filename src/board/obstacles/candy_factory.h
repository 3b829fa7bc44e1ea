#pragma once

#include "board/obstacles/block_interface.h"

class Chip;

/// A bottle that hits fill. Once it is full and the board has settled, it turns some plain pieces into its colour.
class CandyFactory : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  /// Bursts it: it is full at once, and sprays twice as much.
  void SpewCandyByBooster(Match3::BoosterType boosterType) override;

  /// False from the moment it is full until it has sprayed.
  bool IsComplete() const { return spraysDue == 0; }

  int CreateCount = 3;           ///< Hits that fill it.
  int needCreateCandyCount = 0;  ///< Hits still needed.
  int SpewCandyCount = 3;
  int SpewCandyID = 5;

 private:
  void CrushedByNearSlot();
  Routine SpreadJam(bool isExplode, bool beInterval);
  Routine Spray(int count, bool beInterval);
  Routine ThrowJamDrop(Ref<Slot> targetSlot);
  bool CanRecolor(const Slot& cell) const;

  int spraysDue = 0;
};
