#pragma once

#include <span>

#include "engine/base/math.h"

namespace engine {

/// The smallest box around the points; an empty one at the origin when there are none.
inline Rect BoundsOf(std::span<const Vec2> points) {
  Rect bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

}  // namespace engine
