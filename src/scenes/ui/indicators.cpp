/*
 * Builds small readouts of a picture and a text, and returns references to the pieces so that code
 * can change them later. Sizes of icons and letters are fractions of the root's height or size, so
 * one placement scales the whole. Positions are measured from the root's middle. Pieces that an
 * indicator lacks are left as empty references.
 */
#include "scenes/ui/indicators.h"

#include "scenes/ui/pictures.h"

namespace ui {
namespace {

/// Puts an icon on the left end of a capsule and a text between it and the right end.
Indicator FillCapsule(Image& capsule, Sprite icon, double iconSize, const TextStyle& style, double roomOnRight) {
  Entity& root = capsule.entity;
  const Vec2 size = root.Size();
  // The icon's middle is a quarter of the height in from the left end, so a large icon juts out.
  // For a pill of 160 x 40 with an icon of 51.2, `iconX` is -70 and the icon spans -95.6 to -44.4.
  // With no room asked for, the text ends at 80 - 12 = 68, which makes it 112.4 wide around 11.8.
  const double iconX = size.y * 0.25 - size.x / 2;
  const double left = iconX + iconSize / 2;
  const double right = size.x / 2 - std::max(roomOnRight, size.y * 0.3);
  return {root, capsule, AddIcon(root, "icon", icon, {iconX, 1}, iconSize),
          AddText(root, "text", "", style, {{(left + right) / 2, size.y * 0.02}, {right - left, size.y}})};
}

}  // namespace

Image& AddCapsule(Entity& parent, std::string name, Sprite sprite, const Placement& placement) {
  Image& capsule = AddImage(parent, std::move(name), sprite, placement);
  // The ends keep their shape because the border shrinks with the height: 40 units from a picture
  // 80 high gives 0.5. An empty sprite is left out, as it has no height to divide by.
  if (sprite) capsule.borderScale = capsule.entity.Size().y / sprite.Size().y;
  return capsule;
}

Indicator AddBadge(Entity& parent, std::string name, const Placement& placement, const Words& count, Sprite look) {
  Image& dot = AddCapsule(parent, std::move(name), look, placement);
  const Vec2 size = dot.entity.Size();
  // The round ends cost 28% of the height: a dot of 34 x 32 leaves about 25 units for the count.
  const Placement inside{{0, 0.5}, {size.x - size.y * 0.28, size.y}};
  return {dot.entity, dot, {}, AddText(dot.entity, "text", count, {.size = size.y * 0.54}, inside)};
}

Indicator AddPill(Entity& parent, std::string name, const Placement& placement, Sprite icon, double roomOnRight) {
  Image& pill = AddCapsule(parent, std::move(name), "ui/pill", placement);
  const double height = pill.entity.Size().y;
  return FillCapsule(pill, icon, height * 1.28, LabelStyle(height * 0.54), roomOnRight);
}

Indicator AddTimer(Entity& parent, std::string name, const Placement& placement) {
  Image& pill = AddCapsule(parent, std::move(name), "ui/pill_dark", placement);
  const double height = pill.entity.Size().y;
  return FillCapsule(pill, "icons/clock", height * 1.2, {.size = height * 0.58, .fill = kCream}, 0);
}

Indicator AddAmount(Entity& parent, std::string name, const Placement& placement, Sprite icon, const Words& amount,
                    TextStyle style) {
  constexpr double kGap = 4;
  Entity& root = parent.AddChild(std::move(name), placement);
  const Vec2 size = root.Size();
  style.align = Align::Left;
  // The icon is a square at the left end. In 160 x 40 it spans -80 to -40, and the text runs from
  // -36 to 80. The width must exceed the height by more than the gap, or no room is left for the
  // text.
  const Placement rest{{(size.y + kGap) / 2, 0}, {size.x - size.y - kGap, size.y}};
  return {root,
          {},
          AddIcon(root, "icon", icon, {(size.y - size.x) / 2, 0}, size.y),
          AddText(root, "text", amount, style, rest)};
}

Indicator AddPrize(Entity& parent, std::string name, Vec2 at, double size, Sprite icon, const Words& amount) {
  Entity& root = parent.AddChild(std::move(name), {at, {size, size}});
  // Small prizes keep readable amounts: at a size of 50 the text would be 17 and is raised to 19,
  // and its box is 70 wide instead of 65.
  const double textSize = std::clamp(size * 0.34, 19.0, 32.0);
  const Placement foot{{0, -size * 0.44}, {std::max(size * 1.3, 70.0), textSize * 1.5}};
  return {root,
          {},
          AddIcon(root, "icon", icon, {0, size * 0.04}, size),
          AddText(root, "text", amount, OutlinedStyle(textSize), foot)};
}

Indicator AddBurst(Entity& parent, std::string name, Vec2 at, double size, const Words& words) {
  Image& burst = AddIcon(parent, std::move(name), "ui/burst", at, size);
  burst.entity.SetLocalRotation(12);
  TextStyle style = TitleStyle(size * 0.25);
  style.wrap = true;
  // The words are a child of the burst, so they tilt with it.
  return {burst.entity, burst, {}, AddText(burst.entity, "text", words, style, {.size = Vec2{0.72, 0.6} * size})};
}

ProgressBar AddProgressBar(Entity& parent, std::string name, const Placement& placement, Tone tone) {
  const Image& track = AddCapsule(parent, std::move(name), "ui/bar", placement);
  Entity& root = track.entity;
  const Vec2 size = root.Size();
  // The fill sits 4 picture units inside the track on each side, scaled like the track's border.
  // At a `borderScale` of 0.5, a track of 200 x 26 holds a fill of 196 x 22.
  Image& fill = AddCapsule(root, "fill", TonedSprite("fill", tone), {.size = size - 8 * track.borderScale});
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  return {root, fill, AddText(root, "text", "", OutlinedStyle(size.y * 0.58), {.size = size})};
}

}  // namespace ui
