/*
 * Draws pictures and render textures over an entity's rectangle, with an optional vertical
 * gradient. Image::Draw first fits the box, then takes the radial path or crops a straight fill.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/render/picture_index.h"

namespace engine {
namespace {

std::optional<Ramp> RampOver(const Rect& box, const std::optional<Graphic::Gradient>& gradient) {
  if (!gradient) return std::nullopt;
  return Ramp{1, box.min.y, box.max.y, gradient->bottom, gradient->top};
}

// A fan from the middle, clockwise from the top. Its triangles span an eighth of a turn, so none cuts a corner.
void DrawSector(Painter& painter, const Rect& box, double amount, const std::optional<Ramp>& ramp) {
  const auto vertex = [&](Vec2 uv) {
    const Vec2 point = box.min + (box.Size() * uv);
    return PaintVertex{point, uv, ramp ? ramp->At(point) : kWhite};
  };
  const auto rim = [&](double turns) {
    const Vec2 ray = Direction(90 - (360 * turns));
    // Dividing by the larger component pushes the ray out to the edge of the unit square: at an
    // eighth of a turn it reaches the corner (1, 1).
    return vertex(0.5 + (ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)))));
  };
  // An amount of 0.3 gives three triangles, the last cut off at 0.3; 0 gives none.
  for (int eighth = 0; eighth < amount * 8; ++eighth) {
    painter.Triangle(vertex({0.5, 0.5}), rim(eighth / 8.0), rim(std::min(amount, (eighth + 1) / 8.0)));
  }
}

}  // namespace

Image::Image(Sprite sprite) : sprite(sprite) {
  if (sprite && entity.Size() == Vec2{}) SetNativeSize();
}

void Image::Draw(Painter& painter) const {
  Rect box = LocalBounds();
  const bool fitted = preserveAspect && sprite;
  if (fitted) {
    const Vec2 room = box.Size() / sprite.Size();
    // The tighter side decides: a 50 by 50 picture in a 200 by 100 box becomes 100 by 100, placed
    // around the pivot.
    const Vec2 size = sprite.Size() * std::min(room.x, room.y);
    box = {-size * entity.Pivot(), size * (1.0 - entity.Pivot())};
  }

  // The ramp is taken from the box before a fill shortens it, so the colours stay put as the
  // amount changes.
  BoxOptions options{.ramp = RampOver(box, gradient), .borderScale = fitted ? 0 : borderScale};
  const double amount = Clamp01(fillAmount);
  if (fill == Fill::Radial) {
    if (painter.Use(sprite)) DrawSector(painter, box, amount, options.ramp);
    return;
  }
  if (fill != Fill::Whole) {
    options.crop = {box.min, box.min + (box.Size() * (fill == Fill::Horizontal ? Vec2{amount, 1} : Vec2{1, amount}))};
    // A nine-slice bar keeps its rounded end, once it is as long as it is thick.
    if (PictureIndex::Shipped()[sprite.Index()].HasBorder()) {
      // A 200 by 20 bar at 0.05 is laid out 20 long and cropped to 10; at 0.5 both are 100.
      box.max = glm::max(options.crop->max, box.min + std::min(box.Size().x, box.Size().y));
    }
  }
  painter.DrawSprite(sprite, box, options);
}

void RawImage::Draw(Painter& painter) const {
  const Rect box = LocalBounds();
  if (texture ? painter.Use(*texture) : painter.Use(Sprite())) painter.Box(box, {.ramp = RampOver(box, gradient)});
}

}  // namespace engine
