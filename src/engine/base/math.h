#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

/// x grows to the right and y upward: in the world, on canvases and on the screen.
using Vec2 = glm::dvec2;

constexpr double kDegreesToRadians = std::numbers::pi / 180;

constexpr double Clamp01(double value) { return std::clamp(value, 0.0, 1.0); }

/// Not clamped, so an overshooting ease overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, double t) {
  return from + (to - from) * t;
}

inline double SquaredDistance(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

/// The unit vector, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 vector) {
  const double length = glm::length(vector);
  return length > 1e-5 ? vector / length : Vec2{};
}

/// The unit vector that lies `degrees` anticlockwise from the x axis.
inline Vec2 Direction(double degrees) {
  return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

/// Degrees anticlockwise from the x axis, -180 to 180.
inline double AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) / kDegreesToRadians; }

inline double MoveTowards(double value, double target, double step) {
  return value + std::clamp(target - value, -step, step);
}

/// A box along the axes.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0, centre + size / 2.0}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

/// A mapping of the plane: where its two axes and its origin go.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }

  /// The box around the image of `box`.
  Rect Apply(const Rect& box) const {
    const Vec2 size = box.Size();
    return Rect::Around(Apply(box.Centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }

  /// A mapping that is scaled to nothing has no inverse; it gives the origin for every point.
  Vec2 ApplyInverse(Vec2 point) const {
    if (IsFlat()) return {};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} / Determinant();
  }

  double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  bool IsFlat() const { return Determinant() == 0; }
};

}  // namespace engine
