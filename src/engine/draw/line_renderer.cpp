/*
 * Draws a line of points as a strip of quads in which neighbours share an edge, leaving no gaps at
 * the bends. The trail feeds the same drawing by adding its entity's position each frame, newest
 * first, and dropping old points from the back. Its `times` must match `points` index for index.
 */
#include "engine/draw/line_renderer.h"

#include "engine/base/time.h"
#include "engine/draw/bounds.h"
#include "engine/render/painter.h"

namespace engine {

Rect LineRenderer::LocalBounds() const {
  const Rect world = BoundsOf(points);
  const std::array corners{entity.ToWorld().ApplyInverse(world.min), entity.ToWorld().ApplyInverse(world.max)};
  return BoundsOf(corners);
}

void LineRenderer::Draw(Painter& painter) const {
  double length = 0;
  for (std::size_t index = 1; index < points.size(); ++index) length += glm::distance(points[index - 1], points[index]);
  // Covers no points, one point and points that coincide, so the division by `length` below is
  // never by zero.
  if (length == 0 || !painter.Use(sprite)) return;
  // The points are already in world space, so the entity's own mapping must not apply.
  painter.SetSpace({});

  double travelled = 0;
  PaintVertex lastLeft;
  PaintVertex lastRight;
  for (std::size_t index = 0; index < points.size(); ++index) {
    const Vec2 point = points[index];
    const Vec2 before = points[index == 0 ? 0 : index - 1];
    const Vec2 after = points[std::min(index + 1, points.size() - 1)];
    travelled += glm::distance(before, point);

    const double share = travelled / length;
    // Averages the directions in and out: right then up gives the diagonal. At either end one of
    // them is zero and the other decides alone.
    const Vec2 along = Normalized(Normalized(point - before) + Normalized(after - point));
    const Vec2 aside = Vec2{-along.y, along.x} * (Lerp(startWidth, endWidth, share) / 2);
    const Color shade = Lerp(startColor, endColor, share);
    const PaintVertex left{point + aside, {share, 1}, shade};
    const PaintVertex right{point - aside, {share, 0}, shade};
    if (index > 0) painter.Quad({lastLeft, lastRight, right, left});
    lastLeft = left;
    lastRight = right;
  }
}

void TrailRenderer::Clear() {
  points.clear();
  times.clear();
}

void TrailRenderer::LateUpdate() {
  // `points` is public, so its length may have changed; points without a time count as new.
  times.resize(points.size(), Time::Now());
  const Vec2 head = entity.Position();
  if (points.empty() || points.front() != head) {
    points.insert(points.begin(), head);
    times.insert(times.begin(), Time::Now());
  }
  while (points.size() > 1 && Time::Now() - times.back() > seconds) {
    points.pop_back();
    times.pop_back();
  }
  // The head's age starts only once the entity has left it.
  times.front() = Time::Now();
}

}  // namespace engine
