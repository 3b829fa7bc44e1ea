#pragma once

#include "engine/scene/entity.h"

namespace engine {

/// Lines its entity's active children up by their rectangles, centred in its own, late in every frame.
class LayoutRow : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit LayoutRow(double spacing = 0, Axis axis = Axis::Horizontal) : spacing(spacing), axis(axis) {}

  /// For a caller that needs the children's places in the same frame.
  void Arrange();

  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  double spacing;
  Axis axis;  ///< Left to right, or top to bottom.
};

}  // namespace engine
