#pragma once

#include "board/obstacles/spreader.h"

/// After every move it covers one more piece beside itself or beside the slime that is joined to it.
class GreenSlimeParent : public Spreader {
 public:
  void Initialize() override { OccupyCell(); }

  /// Its turn.
  Routine DoBreeding();

  bool CanBreeding = true;  ///< Cleared for one turn by a stun, or when one of its children is popped.

 private:
  void StunnedByCrush() override;
  void CrushByMagicHammer() override;
  void OnBodyShown() override;
  void Breed(Slot& cell);
};

/// Lies over a piece and holds it in place, until a hit on it or beside it pops it.
class GreenSlimeChild : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return true; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int fromCrushId, int subId) override;

  Ref<GreenSlimeParent> parentSlime;

 private:
  Routine delayCrush();
};
