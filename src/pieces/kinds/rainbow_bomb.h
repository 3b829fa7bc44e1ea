#pragma once

#include "pieces/chip.h"

/// Has no colour. Swapped, it combines; hit, it clears the colour of what hit it. Its make object shows for 0.7 s.
class RainbowBomb : public Chip {
 public:
  RainbowBomb();

  void OnDespawned() override;
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
  void ShowCreateEffect() override;

 protected:
  void TakeHit(int fromCrushId, Side crushDir) override;
};
