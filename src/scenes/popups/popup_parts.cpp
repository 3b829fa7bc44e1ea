/*
 * Provides the building blocks that shop and feature popups share: a bound frame, buttons, a
 * countdown, a showpiece, gem streams and a grid. Most helpers wrap a widget of the UI kit and
 * attach the component that drives it, while `GridCell` is plain arithmetic. The popup component
 * must exist before `AddFrame`, which stores the frame in it.
 */
#include "scenes/popups/popup_parts.h"

#include "core/util/utils.h"
#include "meta/rewards/collect_particles.h"
#include "meta/shop/gem_counter.h"

ui::PopupFrame AddFrame(Popup::PopupBase& popup, const ui::PopupLook& look) {
  const ui::PopupFrame frame = ui::AddPopupFrame(popup.entity, look);
  popup.scaledPart = frame.main;
  // A frame may come without a close button, in which case there is nothing to bind.
  if (frame.close) ui::OnTap(frame.close, popup, &Popup::PopupBase::CloseInternal);
  return frame;
}

ui::ButtonParts AddPriceButton(Entity& parent, const Placement& placement) {
  return ui::AddButton(parent, "buy", placement, {.label = ""});
}

ui::ButtonParts AddGemButton(Entity& parent, std::string name, const Placement& placement, int cost,
                             std::optional<ui::Words> label) {
  return ui::AddButton(parent, std::move(name), placement,
                       {.label = std::move(label),
                        .price = Utils::GetCurrencyNumberString(cost),
                        .currency = "icons/gem",
                        .textSize = 24});
}

ui::ButtonParts AddAdButton(Entity& parent, std::string name, const Placement& placement, const ui::Words& label) {
  return ui::AddButton(parent, std::move(name), placement,
                       {.tone = ui::Tone::Blue, .label = label, .icon = "icons/ad", .textSize = 24});
}

CountdownLabel& AddCountdown(Entity& parent, const Placement& placement, CountdownLabel::Format format) {
  const ui::Indicator timer = ui::AddTimer(parent, "timer", placement);
  return timer.root.Add<CountdownLabel>(format, timer.text);
}

Image& AddShowpiece(Entity& parent, Sprite picture, Vec2 at, double size) {
  // Everything follows from `size`: at 230 the rays measure 333.5, the picture bobs by 5.75 and
  // the twinkles cover 253 x 230.
  ui::AddRays(parent, at, size * 1.45, ui::kAmber);
  Image& image = ui::AddIcon(parent, "picture", picture, at, size);
  ui::Bob(image.entity, size * 0.025);
  ui::AddTwinkles(parent, at, Vec2{1.1, 1} * size);
  return image;
}

Entity& AddSelection(Entity& card) {
  // Stretches with the card and adds 18 units to each dimension, so the frame stands out by 9 on
  // every side.
  return ui::AddImage(card, "selection", "ui/selection", {.size = {18, 18}, .stretch = {1, 1}}).entity;
}

CollectParticles& AddStream(Entity& parent, Sprite particle, Entity* target) {
  auto& stream = parent.AddChild("stream").Add<CollectParticles>();
  stream.sprite = particle;
  stream.targetTransform = target;
  return stream;
}

GemCounter& AddGemCounter(Entity& root) {
  const ui::Indicator pill =
      ui::AddPill(root, "gems", {.at = {92, -30}, .size = {140, 38}, .anchor = anchor::kTopLeft}, "icons/gem");
  auto& counter = pill.root.Add<GemCounter>();
  counter.gemCountText = pill.text;
  // The stream hangs from the root and not from the pill, so its place among the root's children
  // decides what the gems fly in front of.
  counter.collectParticles = AddStream(root, "icons/gem", &pill.icon->entity);
  return counter;
}

Vec2 GridCell(std::size_t index, std::size_t count, std::size_t columns, Vec2 step) {
  const std::size_t row = index / columns;
  // The last row may be shorter and is centred by its own length. For index 4 of 5 in 3 columns
  // with a step of 120 x 90, the row is 1 and the cells are 2 x 2, which gives (0.5, 0.5) and so
  // {60, -45}. The y step is negated because rows run downwards while y points up. `columns` must
  // not be 0, and `index` must be below `count`, or the unsigned subtraction can wrap around.
  const Vec2 cells(std::min(columns, count - row * columns), (count + columns - 1) / columns);
  return (Vec2(index % columns, row) - (cells - 1.0) / 2.0) * Vec2{step.x, -step.y};
}
