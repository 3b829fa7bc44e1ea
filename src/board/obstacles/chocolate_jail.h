#pragma once

#include "board/obstacles/block_interface.h"

/// A lock over a piece. The piece still matches, but cannot be moved, and the lock takes the first hit in its place.
class ChocolateJail : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty prop) override { PlayStaggered(prop); }

 private:
  Routine BreakOpen();
};
