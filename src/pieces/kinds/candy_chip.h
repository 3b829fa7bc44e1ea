#pragma once

#include "pieces/chip.h"

/// Has no colour, and rolls instead of going off. Its make object shows for 0.58 s.
class CandyChip : public Chip {
 public:
  CandyChip();

  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
  void ShowCreateEffect() override;

  /// Removes the piece, with no effect and no goal count.
  void CrushCandyChip();
  /// Replaces the piece by a roll from its cell towards `side`.
  void Roll(Side side);

 protected:
  void TakeHit(int fromCrushId, Side crushDir) override;
};
