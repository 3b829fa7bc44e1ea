/*
 * Flies objects along a curve with a tween that turns its progress into a point; the world and
 * local variants differ only in the setter handed to `Follow`.
 */
#include "core/util/bezier_flight.h"

namespace {

Tween Follow(BezierFlight flight, Entity& object, Entity& (Entity::*place)(Vec2), double seconds,
             std::function<void(double)> onProgress) {
  (object.*place)(flight.from);
  // The curve is copied, so it may be a temporary, but the object is held by reference.
  const auto step = [flight, &object, place, onProgress = std::move(onProgress)](double progress) {
    (object.*place)(flight.At(progress));
    if (onProgress) onProgress(progress);
  };
  return tween::Value(object, 0, 1, seconds, step).SetEase(Ease::Linear);
}

}  // namespace

BezierFlight BezierFlight::Arc(Vec2 from, Vec2 to, double height) {
  // From (0, 0) to (4, 2) with a height of 3 the control point is (2, 5), while the curve itself
  // passes (2, 3) halfway.
  return {from, {(from.x + to.x) / 2, std::max(from.y, to.y) + height}, to};
}

Tween BezierFlight::Fly(Entity& object, double seconds, std::function<void(double)> onProgress) const {
  return Follow(*this, object, &Entity::SetPosition, seconds, std::move(onProgress));
}

Tween BezierFlight::FlyLocally(Entity& object, double seconds, std::function<void(double)> onProgress) const {
  return Follow(*this, object, &Entity::SetLocalPosition, seconds, std::move(onProgress));
}
