/*
 * Sends a coin along a curved path and runs a callback when it lands. StartWithTarget works out
 * the path and returns its duration; Fly then moves the coin once a frame through Place.
 */
#include "decor/design/flying_coins_controller.h"

#include "engine/draw/particle_system.h"

double FlyingCoinsController::StartWithTarget(Vec2 endPoint, Action<> onComplete) {
  const Vec2 startPoint = sourceTransform->Position();
  const Vec2 way = endPoint - startPoint;
  const double reach = glm::length(way) / 40;
  // A way of 40 units gives a bulge of 8 and a flight of 0.75 seconds; one of 20 gives 2.4 and
  // 0.6. The sign keeps the bulge's y from being positive, whichever side the target is on.
  const double outRange = std::clamp((reach - 0.3) * 12, 2.0, 8.0) * (way.x < 0 ? 1 : -1);
  const Path path{startPoint, endPoint, Normalized({-way.y, way.x}) * outRange,
                  std::max(0.6, std::min(reach, 1.0) * 0.75)};

  entity.SetPosition(startPoint);
  coin->SetActive(true);
  coinParticleSystem->Play();
  StartRoutine(Fly(path, std::move(onComplete)));
  return path.duration;
}

Routine FlyingCoinsController::Fly(Path path, Action<> onComplete) {
  co_await NextFrame();
  for (double time = 0; time < path.duration;) {
    time += Time::Delta();
    Place(path, std::min(time / path.duration, 1.0));
    co_await NextFrame();
  }
  coin->SetActive(false);
  coinParticleSystem->Stop();
  contactParticleSystem->Play();
  onComplete();
}

void FlyingCoinsController::Place(const Path& path, double progress) {
  const double left = curveEvaluator.Evaluate(1 - progress);
  const double along = 1 - (left * left);
  // The bulge counts fully halfway and not at all at either end: at 0.75 of the way its share is 1
  // - 0.5 * 0.5 = 0.75.
  const double fromMiddle = (2 * along) - 1;
  const Vec2 position =
      Lerp(path.startPoint, path.endPoint, Clamp01(along)) + (path.bulge * (1 - (fromMiddle * fromMiddle)));
  entity.SetPosition(position).SetRotation(AngleOf(position - path.startPoint));
}
