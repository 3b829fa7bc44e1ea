#pragma once

#include "pieces/chip.h"

/// The area bomb: it clears the 13 cells within two steps, one frame after it is hit.
///
/// Its make object shows for 0.5 s at the scale of the board, its blast `BombCrush` for 1 s. The template
/// `CandyAfterMixEffectBomb` is this component alone.
class SimpleBomb : public Chip {
 public:
  SimpleBomb();

  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
  void ShowCreateEffect() override;
  Routine DestroyChipFunction() override;

  /// The way a blast travels at that offset from its centre; on a diagonal, one of its two parts at random.
  static Side FindRollingDirection(int offsetX, int offsetY);
};
