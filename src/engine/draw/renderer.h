#pragma once

#include <compare>
#include <memory>

#include "engine/base/color.h"
#include "engine/draw/material.h"
#include "engine/scene/entity.h"

namespace engine {

class Painter;

/// Back to front.
enum class SortingLayer { Background, Default, GameEffect, UI, Overlay };

/// What is drawn in front: the later layer, then the higher order, then the smaller depth, then the later in the tree.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

/// The base of everything that is seen. A disabled one is neither drawn nor hit.
class Renderer : public Component {
 public:
  /// Where it draws, in its entity's space.
  virtual Rect LocalBounds() const = 0;
  Rect WorldBounds() const { return entity.ToWorld().Apply(LocalBounds()); }
  /// Whether a point in its entity's space counts as on it.
  virtual bool Contains(Vec2 localPoint) const { return LocalBounds().Contains(localPoint); }

  /// Only reads: a run is the same with and without drawing.
  virtual void Draw(Painter& painter) const = 0;

  Color color;
  std::shared_ptr<Material> material;  ///< None for plain drawing.
  Sorting sorting;                     ///< Ignored inside a `SortingGroup`, and so on a canvas.
  bool takesPointer = false;           ///< It stops the pointer, however transparent it is.
};

/// Its entity's whole tree is sorted as one thing, and within it renderers draw in tree order.
/// A group inside another takes its tree out of the outer one.
class SortingGroup : public Component {
 public:
  explicit SortingGroup(Sorting sorting = {}) : sorting(sorting) {}

  Sorting sorting;
};

/// Fades its entity's whole tree, on a canvas or in the world, and can take it away from the pointer.
class CanvasGroup : public Component {
 public:
  double alpha = 1;
  bool interactable = true;   ///< When false, the buttons inside are disabled.
  bool blocksPointer = true;  ///< When false, the pointer passes through.
};

/// Its entity's tree is drawn, and hit, only inside the entity's rectangle.
class RectMask : public Component {};

}  // namespace engine
