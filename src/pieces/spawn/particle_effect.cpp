/*
 * Gives particle systems their sorting when they start, and removes one that plays once.
 */
#include "pieces/spawn/particle_effect.h"

#include "engine/draw/particle_system.h"

void ParticleEffect::Start() {
  ParticleSystem& particles = *entity.Get<ParticleSystem>();
  particles.sorting = sorting;
  // A particle born at the very end may live longest: duration 2 and lifetime up to 1.5 give 3.5
  // s.
  if (killAfterLifetime) StartRoutine(Kill(particles.settings.duration + particles.settings.lifetime.max));
}

Routine ParticleEffect::Kill(double seconds) {
  co_await Seconds(seconds);
  entity.Destroy();
}

void ParticleEffectIncChildren::Start() {
  for (const Ref<ParticleSystem>& particles : entity.GetAllInChildren<ParticleSystem>()) particles->sorting = sorting;
}
