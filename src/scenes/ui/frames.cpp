/*
 * Lays out the frames that content stands on. Panels, insets and cards go through one helper,
 * which fits their nine-slice corners to their size; ribbons and bubbles are plain images. A popup
 * frame is a panel first, and its ribbon and close button are then added on that panel.
 */
#include "scenes/ui/frames.h"

#include <array>

#include "scenes/ui/buttons.h"
#include "scenes/ui/pictures.h"

namespace ui {
namespace {

/// A nine-slice whose corners stay in proportion when it is shown smaller than `fullSize`.
Image& AddSliced(Entity& parent, std::string name, Sprite sprite, const Placement& placement, double fullSize) {
  Image& image = AddImage(parent, std::move(name), sprite, placement);
  // Read from the entity, because a placement without a size takes the picture's own.
  const Vec2 size = image.entity.Size();
  // The shorter side decides: an inset 42 high gets 42 / 56 = 0.75, while a panel of 480 x 380
  // comes to 1.9 and is held at 1.
  image.borderScale = std::clamp(std::min(size.x, size.y) / fullSize, 0.6, 1.0);
  return image;
}

struct TailPlace {
  Vec2 anchor;
  Vec2 inward;  ///< To the middle of the bubble's rim, which its shadow pushes up.
  double turn;
};

/// In the order of `Tail`.
constexpr std::array<TailPlace, 2> kTails{{
    {anchor::kBottom, {0, 2}, 0},
    {anchor::kTop, {0, 2}, 180},
}};

}  // namespace

Image& AddPanel(Entity& parent, std::string name, const Placement& placement) {
  Image& panel = AddSliced(parent, std::move(name), "ui/panel", placement, 200);
  panel.takesPointer = true;
  return panel;
}

Image& AddInset(Entity& parent, std::string name, const Placement& placement) {
  return AddSliced(parent, std::move(name), "ui/inset", placement, 56);
}

Image& AddCard(Entity& parent, std::string name, const Placement& placement, Sprite look) {
  return AddSliced(parent, std::move(name), look, placement, 64);
}

Text& AddRibbon(Entity& parent, const Words& title, double width, Tone tone) {
  constexpr double kTailsWidth = 88;
  const Placement edge{.at = {0, -10}, .size = {width, 72}, .anchor = anchor::kTop};
  Image& ribbon = AddImage(parent, "ribbon", TonedSprite("ribbon", tone), edge);
  // Part of the ribbon lies above the panel, where the panel can't stop the pointer for it.
  ribbon.takesPointer = true;
  return AddText(ribbon.entity, "title", title, TitleStyle(28, tone), {{0, 6.5}, {width - kTailsWidth, 42}});
}

Image& AddBubble(Entity& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), "ui/bubble", placement);
}

Entity& AddBubbleTail(Image& bubble, std::string name, Tail tail) {
  const TailPlace& place = kTails.at(static_cast<std::size_t>(tail));
  return AddImage(bubble.entity, std::move(name), "ui/bubble_tail", {.at = place.inward, .anchor = place.anchor})
      .entity.SetLocalRotation(place.turn);
}

PopupFrame AddPopupFrame(Entity& parent, const PopupLook& look) {
  PopupFrame frame{.main = AddPanel(parent, "main", {look.at, look.size}).entity};
  // A popup 480 wide has a ribbon of 380, and from 540 up the ribbon stays at 440. The title gives
  // up 88 of that to the tails, so a titled popup must be wider than 188. Without a title,
  // `frame.title` stays empty.
  if (look.title) frame.title = AddRibbon(frame.main, *look.title, std::min(look.size.x - 100, 440.0), look.tone);
  if (look.closeButton) frame.close = AddCloseButton(frame.main);
  return frame;
}

}  // namespace ui
