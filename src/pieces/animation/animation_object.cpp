/*
 * Answers idle requests by firing animator triggers at once, in a stagger or for a set time.
 * Subclasses choose the helper in `PlayIdleAnimation`, and each trigger that starts a play goes
 * through the virtual `SetTriggerIdleAnimation`, so an override there governs every helper.
 */
#include "pieces/animation/animation_object.h"

#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"
#include "pieces/animation/animation_controller.h"

void AnimationObject::Start() {
  if (!animator) animator = entity.GetInChildren<Animator>();
  if (aniType == IdleAnimationType::None || AnimationController::Instance()->IsRegistedLoopAnimation(aniType)) return;

  if (animator) animator->Play(AnimationController::NoAnimationName);
  for (const Ref<ParticleSystem>& particles : entity.GetAllInChildren<ParticleSystem>()) particles->Stop();
}

void AnimationObject::SetTriggerIdleAnimation() {
  if (animator) animator->SetTrigger(AnimationController::IdleAnimationName);
}

void AnimationObject::PlayStaggered(const SharedAnimationProperty& prop) {
  if (!animator) return;
  if (prop->numOfAniObj == -1) {
    SetTriggerIdleAnimation();
  } else {
    StartRoutine(ProcessIdleAnimation(prop));
  }
}

// `prop` is taken by value so that the coroutine owns a share of the request across its waits.
Routine AnimationObject::ProcessIdleAnimation(SharedAnimationProperty prop) {
  for (int i = 0; i < prop->numOfAni; ++i) {
    // With three objects and `numOfAni` 2, the first waits are 0.1, 0.2 and 0.3 s; the first
    // object then raises the count to 4 and plays again at 0.5 s.
    co_await Seconds(AnimationController::AnimationTerm * ++prop->aniCount);
    SetTriggerIdleAnimation();
  }
}

void AnimationObject::PlayForDuration(const AnimationProperty& prop) {
  if (!animator) return;
  SetTriggerIdleAnimation();
  if (prop.isLoop) return;
  tween::Delay(*this, prop.time, [this] {
    if (animator) animator->SetTrigger(AnimationController::IdleStopAnimationName);
  });
}

void AnimationObject::PlayParticles() {
  for (const Ref<ParticleSystem>& particles : entity.GetAllInChildren<ParticleSystem>()) particles->Play();
}
