#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "scenes/ui/texts.h"

namespace ui {

constexpr Vec2 kButtonSize{200, 64};

struct ButtonLook {
  Tone tone = Tone::Green;
  std::optional<Words> label;
  Sprite icon;                 ///< Before the label, or alone in the middle.
  std::optional<Words> price;  ///< After the label, behind `currency`.
  Sprite currency;
  double textSize = 0;  ///< 0 suits the button's height.
};

/// A part that the look does not ask for is empty.
struct ButtonParts {
  Ref<Button> button;
  Ref<Entity> face;  ///< What is added to it dips with the button.
  Ref<Image> background;
  Ref<Text> label;
  Ref<Image> icon;
  Ref<Text> price;
  Ref<Image> currency;
};

/// A long or square button, `kButtonSize` unless the placement has a size. One with a real-money price has it as its
/// label: `{.label = ""}`; one with a price in gems is `{.price = "20", .currency = "icons/gem"}`.
ButtonParts AddButton(Entity& parent, std::string name, Placement placement, const ButtonLook& look);
/// A label shrinks until it fills its box, which starts where the icon ends; this narrows the box on both sides, so
/// that a long word keeps some air beside the icon. A label that fits is drawn as before.
void KeepLabelClearOfIcon(const ButtonParts& parts, double gap);
/// A round button with an icon, 64 across unless the placement has a size.
ButtonParts AddRoundButton(Entity& parent, std::string name, Placement placement, Tone tone, Sprite icon);
/// A button that is only a picture, which is its `background`.
ButtonParts AddPictureButton(Entity& parent, std::string name, Placement placement, Sprite picture);
/// A button with an empty face, for a look of the caller's own such as a card.
ButtonParts AddBareButton(Entity& parent, std::string name, const Placement& placement);
/// The same on an object that is there already, such as the root of a template.
ButtonParts MakeButton(Entity& root);
/// A button's face as a plain picture, for a label that should stand out like a button. `borderScale` shrinks its rim.
Image& AddPlate(Entity& parent, std::string name, Tone tone, const Placement& placement, double borderScale = 1);
/// The coral cross, named "close", on the parent's top right corner.
Button& AddCloseButton(Entity& parent, Vec2 fromCorner = {-18, -18});

/// Makes a button call `method` of a component, with these arguments, for as long as the component lives.
template <class Component, class Method, class... Args>
Button& OnTap(Button* button, Component& component, Method method, Args... args) {
  button->onClick.Add(component, [&component, method, args...] { (component.*method)(args...); });
  return *button;
}

}  // namespace ui
