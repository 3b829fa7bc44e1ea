#pragma once

#include <memory>

#include "core/prelude.h"

enum class IdleAnimationType {
  None,
  Pause,
  Crow,
  MagicalCrow,
  ChocolateJail,
  PastryBag,
  RescueFriend,
  Chameleon,
  ColorHVBomb,
  SimpleBomb,
  Rainbow,
  SmallCandy,
  GingermanUnderTile,
  MIlk,
  FerrowExit,
  BringdownEntryExit,
  RailPortal,
  BoardLine,
  Hint,
};

/// One request for idle plays, shared by all the objects that answer it.
struct AnimationProperty {
  int aniCount = 0;  ///< Plays started so far; each object raises it to take its place in the stagger.
  bool isLoop = false;
  int numOfAni = 1;      ///< Plays for each object.
  int numOfAniObj = -1;  ///< How many objects play; -1 for all of them, once and at once.
  double time = 0;       ///< How long the request lasts.
};
using SharedAnimationProperty = std::shared_ptr<AnimationProperty>;

/// The base of every board object with an idle animation.
///
/// Its template may have an `Animator`, on the object or below it, with the trigger "SetIdle" (play once) and the
/// still state "NoMotion". An object whose kind does not loop by itself starts in that state, its particles stopped.
class AnimationObject : public Component {
 public:
  void Start() override;
  virtual void PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) {}

  Ref<Animator> animator;
  IdleAnimationType aniType = IdleAnimationType::None;

 protected:
  /// Fires "SetIdle", if there is an animator.
  virtual void SetTriggerIdleAnimation();
  /// Fires it as often as `prop` asks, each time a little later than the object before.
  void PlayStaggered(const SharedAnimationProperty& prop);
  /// Fires it, and "StopIdle" when a request that does not loop is over.
  void PlayForDuration(const AnimationProperty& prop);
  void PlayParticles();

 private:
  Routine ProcessIdleAnimation(SharedAnimationProperty prop);
};
