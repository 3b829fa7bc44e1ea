#pragma once

#include "core/prelude.h"

/// The coin or gem that flies from the currency bar to the item it pays for.
class FlyingCoinsController : public Component {
 public:
  /// Returns how long the flight takes.
  double StartWithTarget(Vec2 endPoint, Action<> onComplete);

  Ref<Entity> sourceTransform;
  Ref<Entity> coin;  ///< Shown while it flies.
  Curve curveEvaluator = Curve::Between(0, 1);
  Ref<ParticleSystem> coinParticleSystem;     ///< The trail.
  Ref<ParticleSystem> contactParticleSystem;  ///< The burst on arrival.

 private:
  struct Path {
    Vec2 startPoint;
    Vec2 endPoint;
    Vec2 bulge;  ///< How far it swings out halfway.
    double duration = 0;
  };

  Routine Fly(Path path, Action<> onComplete);
  void Place(const Path& path, double progress);
};
