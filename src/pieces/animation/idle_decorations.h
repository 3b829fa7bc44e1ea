#pragma once

#include "pieces/animation/animation_object.h"

// The idle animations of the board's decorations. Each goes on the root of its decoration's template.

/// Plays the particle systems under it.
class ParticleDecoration : public AnimationObject {
 public:
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
};

class AnimationBoardLine : public ParticleDecoration {
 public:
  AnimationBoardLine() { aniType = IdleAnimationType::BoardLine; }
};

class AnimationRailPortal : public ParticleDecoration {
 public:
  AnimationRailPortal() { aniType = IdleAnimationType::RailPortal; }
};

class AnimationMilk : public ParticleDecoration {
 public:
  AnimationMilk() { aniType = IdleAnimationType::MIlk; }
  void Start() override;

  Ref<Entity> milk;  ///< Its particle systems neither start by themselves nor loop.
};

/// Restarts the state "Idle" of every animator under it.
class AnimationBringdownEntry : public AnimationObject {
 public:
  AnimationBringdownEntry() { aniType = IdleAnimationType::BringdownEntryExit; }
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
};

class AnimationBringdownExit : public AnimationBringdownEntry {};

/// Is left alone while its animator is in the state "Rotation_90".
class AnimationGingermanUnderTile : public AnimationObject {
 public:
  AnimationGingermanUnderTile() { aniType = IdleAnimationType::GingermanUnderTile; }
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;

 protected:
  void SetTriggerIdleAnimation() override;
};

class AnimationFerrowExit : public AnimationObject {
 public:
  AnimationFerrowExit() { aniType = IdleAnimationType::FerrowExit; }
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;
};
