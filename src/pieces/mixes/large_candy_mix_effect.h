#pragma once

#include "pieces/mixes/bomb_mix_effect.h"

/// Two candies in one, which rolls on as a block of 3 x 3 cells.
///
/// The block `LargeCandyMake` shows for 0.5 s, then `LargeCandyRolling`, drawn rolling upwards (the object of its
/// first `SpriteRenderer` is turned to face the roll), and at the end `LargeCandyCrush` for 0.6 s.
class LargeCandyMixEffect : public BombMixEffect {
 public:
  /// Rolls from the effect's cell. The two cells that the candies came from are let go as it sets off.
  void Rolling(Side side, Slot* holdingSlotA, Slot* holdingSlotB);

 protected:
  void AfterMix(Slot& slot, Slot* slotFrom, Side swapDirection) override;

 private:
  Routine Roll(Side side, Ref<Slot> holdingSlotA, Ref<Slot> holdingSlotB);
  void Advance(Side side);
  void PickUpJelly(const std::vector<BoardPosition>& cells);
  void Flatten(BoardPosition cell);
};
