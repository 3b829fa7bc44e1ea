/*
 * Makes the buttons of the interface, each a root that takes the tap and a stretched child, the
 * face, that carries everything visible. The functions build on one another: a bare button gains a
 * picture, and the long and round buttons pick that picture by tone and then add their contents.
 * What was created comes back as a set of references, in which parts that were not asked for stay
 * empty.
 */
#include "scenes/ui/buttons.h"

#include "core/audio/sound_sfx.h"
#include "scenes/ui/pictures.h"

namespace ui {
namespace {

constexpr double kLip = 0.055;  ///< The middle of a button's face lies this share of its height above its own.
constexpr double kCloseSize = 54;

/// A button that is heard as it dips.
class ClickingButton : public Button {
 protected:
  void ShowState(State state) override {
    Button::ShowState(state);
    // Played on entering the pressed state, so it is heard even if the press does not end in a
    // tap.
    if (state == State::Pressed) SoundSFX::Play(SFXIndex::ButtonClick);
  }
};

Placement WithSize(Placement placement, Vec2 fallback) {
  // Only a size of zero both ways counts as missing; a placement with one side set is kept as it
  // is.
  if (placement.size == Vec2{}) placement.size = fallback;
  return placement;
}

/// Shares the width of the face, from left to right, between icon, label, currency and price.
void FillFace(ButtonParts& parts, Vec2 size, const ButtonLook& look) {
  const double y = size.y * kLip;
  const double height = size.y * 0.62;
  if (!look.label && !look.price) {
    if (look.icon) parts.icon = AddIcon(*parts.face, "icon", look.icon, {0, y}, std::min(size.x, size.y) * 0.6);
    return;
  }

  // Without a size of its own the text takes 0.42 of the height, at most 34: a button 64 high gets
  // 26.88.
  TextStyle style = TitleStyle(look.textSize > 0 ? look.textSize : std::min(size.y * 0.42, 34.0), look.tone);
  const double room = size.x - std::min(size.y * 0.44, 28.0);
  const double iconWidth = look.icon ? height + 2 : 0;
  const double currencyWidth = look.price && look.currency ? height * 0.86 : 0;
  // At least two digits are reserved, so a price of "5" takes as much room as "20" and an empty
  // one still has a box.
  const double digits = look.price ? std::max(2.0, static_cast<double>(look.price->text.size())) : 0;
  const double priceWidth =
      std::min(digits * style.size * 0.66 + (look.price ? 8 : 0), room - iconWidth - currencyWidth);
  // The label gets all that the others leave. On a button of 200 by 64 the room is 172, and an
  // icon takes 41.68 of it, so 130.32 remain.
  const double labelWidth = look.label ? room - iconWidth - currencyWidth - priceWidth : 0;

  // Centres the parts as a group. With a price of "20" and a currency but no label, the widths are
  // about 34.12 and 43.48, so the group starts at -38.8 and the middles lie at -21.74 and 17.06.
  double left = -(iconWidth + labelWidth + currencyWidth + priceWidth) / 2;
  // Each call moves `left` past the part and returns the part's middle, so the calls must come in
  // the order from left to right, once for each part.
  const auto take = [&](double width) { return Vec2{(left += width) - width / 2, y}; };
  if (look.icon) parts.icon = AddIcon(*parts.face, "icon", look.icon, take(iconWidth), height);
  if (look.label) {
    parts.label = AddText(*parts.face, "label", *look.label, style, {take(labelWidth), {labelWidth, height}});
  }
  if (currencyWidth > 0) {
    parts.currency = AddIcon(*parts.face, "currency", look.currency, take(currencyWidth), currencyWidth);
  }
  if (look.price) {
    parts.price = AddText(*parts.face, "price", *look.price, style, {take(priceWidth), {priceWidth, height}});
  }
}

}  // namespace

ButtonParts MakeButton(Entity& root) {
  Button& button = root.Add<ClickingButton>();
  button.face = root.AddChild("face").Stretch();
  return {.button = button, .face = button.face};
}

ButtonParts AddBareButton(Entity& parent, std::string name, const Placement& placement) {
  return MakeButton(parent.AddChild(std::move(name), placement));
}

ButtonParts AddPictureButton(Entity& parent, std::string name, Placement placement, Sprite picture) {
  ButtonParts parts = AddBareButton(parent, std::move(name), WithSize(placement, picture.Size()));
  parts.background = parts.face->Add<Image>(picture);
  return parts;
}

ButtonParts AddButton(Entity& parent, std::string name, Placement placement, const ButtonLook& look) {
  // Must happen before AddPictureButton, which would otherwise fall back on the size of the
  // picture.
  placement = WithSize(placement, kButtonSize);
  ButtonParts parts = AddPictureButton(parent, std::move(name), placement, TonedSprite("button", look.tone));
  const Vec2 size = parts.face->Size();
  // Shrinks the rim along with the shorter side: 88 by 42 gives 42 / 64 = 0.66. The cap of 1.15 is
  // reached at 73.6.
  parts.background->borderScale = std::min(std::min(size.x, size.y) / kButtonSize.y, 1.15);
  FillFace(parts, size, look);
  return parts;
}

void KeepLabelClearOfIcon(const ButtonParts& parts, double gap) {
  Entity& label = parts.label->entity;
  // The middle stays where it is, so a gap of 5 takes 5 off each side. The button must have a
  // label.
  label.SetSize(label.Size() - Vec2{2 * gap, 0});
}

ButtonParts AddRoundButton(Entity& parent, std::string name, Placement placement, Tone tone, Sprite icon) {
  placement = WithSize(placement, {kButtonSize.y, kButtonSize.y});
  ButtonParts parts = AddPictureButton(parent, std::move(name), placement, TonedSprite("round", tone));
  parts.icon = AddIcon(*parts.face, "icon", icon, {0, placement.size.y * 0.04}, placement.size.y * 0.6);
  return parts;
}

Image& AddPlate(Entity& parent, std::string name, Tone tone, const Placement& placement, double borderScale) {
  Image& plate = AddImage(parent, std::move(name), TonedSprite("button", tone), placement);
  plate.borderScale = borderScale;
  return plate;
}

Button& AddCloseButton(Entity& parent, Vec2 fromCorner) {
  const Placement corner{.at = fromCorner, .size = {kCloseSize, kCloseSize}, .anchor = anchor::kTopRight};
  return *AddPictureButton(parent, "close", corner, "ui/close").button;
}

}  // namespace ui
