/*
 * Maps an idle request to what each decoration can show: particles, animator states or the
 * "SetIdle" trigger. None of them reads the requested type, and only the staggered one uses
 * `prop`.
 */
#include "pieces/animation/idle_decorations.h"

#include "engine/draw/particle_system.h"
#include "engine/motion/animator.h"

void ParticleDecoration::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) {
  PlayParticles();
}

void AnimationMilk::Start() {
  ParticleDecoration::Start();
  if (!milk) return;
  for (const Ref<ParticleSystem>& particles : milk->GetAllInChildren<ParticleSystem>(true)) {
    // Both settings go off so that the particles wait for `PlayParticles` and then run once.
    particles->settings.playOnEnable = false;
    particles->settings.loop = false;
    particles->Stop();
  }
}

void AnimationBringdownEntry::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) {
  for (const Ref<Animator>& part : entity.GetAllInChildren<Animator>()) part->Play("Idle");
}

void AnimationGingermanUnderTile::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty prop) {
  PlayStaggered(prop);
}

// `PlayStaggered` fires through this override, so the state is tested after each wait, not when
// the request arrives.
void AnimationGingermanUnderTile::SetTriggerIdleAnimation() {
  if (animator && animator->State() != "Rotation_90") AnimationObject::SetTriggerIdleAnimation();
}

void AnimationFerrowExit::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) {
  SetTriggerIdleAnimation();
}
