/*
 * Places, hit-tests and draws one picture, with stretching and flipping both done about its pivot.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

Affine Flip(const SpriteRenderer& renderer) { return {{renderer.flipX ? -1 : 1, 0}, {0, renderer.flipY ? -1 : 1}, {}}; }

}  // namespace

Rect StretchedBounds(Sprite sprite, std::optional<Vec2> size) {
  const Rect bounds = sprite.Bounds();
  if (!size) return bounds;
  if (!sprite) return Rect::Around({}, *size);
  // The pivot keeps its relative place: bounds from (-10, 0) to (30, 20) stretched to 80 by 20
  // become (-20, 0) to (60, 20).
  const Vec2 scale = *size / bounds.Size();
  return {bounds.min * scale, bounds.max * scale};
}

Rect SpriteRenderer::LocalBounds() const { return Flip(*this).Apply(StretchedBounds(sprite, size)); }

bool SpriteRenderer::Contains(Vec2 localPoint) const {
  // A flip is its own inverse, so the same transform takes the point back to the unflipped
  // picture.
  return size ? LocalBounds().Contains(localPoint) : sprite.OutlineContains(Flip(*this).Apply(localPoint));
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  if (mask) {
    const bool visibleInside = maskInteraction == MaskInteraction::VisibleInside;
    if (mask->IsActiveAndEnabled()) {
      painter.SetMask(*mask, visibleInside);
    } else if (visibleInside) {
      // With no inside there is nothing to show, while a picture kept outside is drawn whole.
      return;
    }
  }
  if (flipX || flipY) {
    const Affine& toWorld = entity.ToWorld();
    painter.SetSpace({flipX ? -toWorld.xAxis : toWorld.xAxis, flipY ? -toWorld.yAxis : toWorld.yAxis, toWorld.origin});
  }
  painter.DrawSprite(sprite, StretchedBounds(sprite, size), {.borderScale = size ? 1.0 : 0.0});
}

}  // namespace engine
