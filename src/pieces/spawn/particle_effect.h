#pragma once

#include "core/prelude.h"
#include "engine/draw/renderer.h"

/// Sorts the particle system on its object, and destroys the object once that has played. Not for pooled objects,
/// unless `killAfterLifetime` is off.
class ParticleEffect : public Component {
 public:
  void Start() override;

  Sorting sorting;
  bool killAfterLifetime = true;

 private:
  Routine Kill(double seconds);
};

/// Sorts every particle system on and under its object.
class ParticleEffectIncChildren : public Component {
 public:
  void Start() override;

  Sorting sorting;
};
