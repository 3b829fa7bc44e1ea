#pragma once

#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A ribbon through world points. The picture's width is stretched along it.
class LineRenderer : public Renderer {
 public:
  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;

  std::vector<Vec2> points;
  Sprite sprite;
  double startWidth = 8;
  double endWidth = 8;
  Color startColor;
  Color endColor;
};

/// A ribbon that follows its entity, starting there. It is cleared when it is enabled.
class TrailRenderer : public LineRenderer {
 public:
  void Clear();

  void OnEnable() override { Clear(); }
  void LateUpdate() override;

  double seconds = 0.25;  ///< How long a point stays.

 private:
  std::vector<double> times;
};

}  // namespace engine
