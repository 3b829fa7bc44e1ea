/*
 * Adds single pictures, and the few effects made from them, as children of a given entity.
 * `AddImage` is the base of icons and backdrops, and glows, rays and stars are icons in turn. Rays
 * and twinkles get an `Animator` here, on the rays' own entity and on the stars' group.
 */
#include "scenes/ui/pictures.h"

#include "engine/motion/animator.h"
#include "scenes/ui/motion.h"

namespace ui {
namespace {

/// Keeps its entity just large enough to cover its parent's rectangle.
class CoverParent : public Component {
 public:
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    const Vec2 own = entity.Size();
    // A picture without a size can't be scaled to cover anything, and would divide by zero below.
    if (own.x <= 0 || own.y <= 0) return;
    const Vec2 needed = entity.Parent()->Size() / own;
    // The larger ratio covers both sides. A picture of 1000 x 500 in a parent of 1200 x 900 needs
    // 1.2 and 1.8, so it becomes 1800 x 900 and overhangs at the sides.
    entity.SetLocalScale(std::max(needed.x, needed.y));
  }
};

}  // namespace

Image& AddImage(Entity& parent, std::string name, Sprite sprite, const Placement& placement) {
  return parent.AddChild(std::move(name), placement).Add<Image>(sprite);
}

Image& AddIcon(Entity& parent, std::string name, Sprite sprite, Vec2 at, double size) {
  Image& icon = AddImage(parent, std::move(name), sprite, {.at = at, .size = {size, size}});
  icon.preserveAspect = true;
  return icon;
}

SpriteRenderer& AddPivoted(Entity& parent, std::string name, Sprite sprite, Vec2 at) {
  return parent.AddChild(std::move(name), {.at = at}).Add<SpriteRenderer>(sprite);
}

Image& AddDim(Entity& parent, Color color) {
  auto& dim = parent.AddChild("dim").Stretch().Add<Image>();
  dim.color = color;
  dim.takesPointer = true;
  return dim;
}

Image& AddBackdrop(Entity& parent, Sprite sprite) {
  // No placement is given, so the picture keeps its own size and proportions for `CoverParent` to
  // scale.
  Image& backdrop = AddImage(parent, "backdrop", sprite);
  backdrop.takesPointer = true;
  backdrop.entity.Add<CoverParent>();
  return backdrop;
}

Image& AddGlow(Entity& parent, Vec2 at, double size, Color color) {
  Image& glow = AddIcon(parent, "glow", "ui/glow", at, size);
  glow.color = color;
  return glow;
}

Image& AddRays(Entity& parent, Vec2 at, double size, Color color) {
  Image& rays = AddIcon(parent, "rays", "ui/rays", at, size);
  rays.color = color;
  constexpr double kSecondsPerTurn = 12;
  Turn(rays.entity, kSecondsPerTurn);
  return rays;
}

Entity& AddTwinkles(Entity& parent, Vec2 at, Vec2 area, int count) {
  constexpr double kGoldenAngle = 137.5;  // Spreads any number of stars evenly.
  constexpr double kRound = 2.4;
  constexpr double kFlash = 0.8;

  Entity& group = parent.AddChild("twinkles", {.at = at});
  Clip clip{.name = "twinkle", .length = kRound, .loop = true};
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("star{}", i);
    // Distances from the middle cycle through 0.5, 0.42 and 0.34 of the area, so the stars'
    // middles stay within it. Their sizes cycle along with them through 32, 26 and 20.
    const Vec2 place = Direction(40 + kGoldenAngle * i) * area * (0.5 - 0.08 * (i % 3));
    AddIcon(group, name, "ui/sparkle", place, 32 - 6 * (i % 3));
    // Spreads the starts so that the last flash ends with the round: five stars start at 0, 0.4,
    // 0.8, 1.2 and 1.6, and the last is done at 2.4. The `max` keeps a lone star from dividing by
    // zero.
    const double start = (kRound - kFlash) * i / std::max(1, count - 1);
    // The track finds its star by name, so this must be the name that the icon was given.
    clip.tracks.push_back({name, Property::Scale, {{start, 0}, {start + kFlash / 2, 1}, {start + kFlash, 0}}});
  }
  group.Add<Animator>(AnimatorGraph{.clips = {std::move(clip)}});
  return group;
}

}  // namespace ui
