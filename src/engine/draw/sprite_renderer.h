#pragma once

#include <optional>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Where a picture lies around its pivot when it is stretched to `size`.
Rect StretchedBounds(Sprite sprite, std::optional<Vec2> size);

/// A shape that `SpriteRenderer`s can be kept inside or outside of. It draws nothing itself.
class SpriteMask : public Component {
 public:
  explicit SpriteMask(Sprite sprite = {}) : sprite(sprite) {}

  Sprite sprite;
  std::optional<Vec2> size;  ///< As in `SpriteRenderer`.
};

enum class MaskInteraction { VisibleInside, VisibleOutside };

/// A picture at its own size, with its pivot on the entity. The pointer hits only its outline.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, Sorting order = {}) : sprite(sprite) { sorting = order; }

  Rect LocalBounds() const override;
  bool Contains(Vec2 localPoint) const override;
  void Draw(Painter& painter) const override;

  Sprite sprite;
  std::optional<Vec2> size;  ///< Stretches the picture to this size, as a nine-slice when it has a border.
  bool flipX = false;
  bool flipY = false;
  Ref<SpriteMask> mask;  ///< An inactive mask has no inside.
  MaskInteraction maskInteraction = MaskInteraction::VisibleInside;
};

}  // namespace engine
