#pragma once

#include "board/obstacles/spreader.h"

/// Every few turns it throws a chocolate jail over a plain piece.
class PastryBag : public Spreader {
 public:
  void Initialize() override;
  void PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) override {
    SetTriggerIdleAnimation();
  }

  /// Its turn.
  Routine ShotChocolate();

  int makeTurnCount = 1;  ///< Turns that pass between two shots.
  int currentTurnCount = 0;
  bool isStunned = false;  ///< It was hit since its last turn, and misses the next.

 private:
  void StunnedByCrush() override;
  void CrushByMagicHammer() override;
  Routine DoShotChocolate();
};
