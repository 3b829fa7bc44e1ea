#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "scenes/ui/texts.h"

namespace ui {

/// Cream in a gold rim, which takes about 14 units on each side. It stops the pointer.
Image& AddPanel(Entity& parent, std::string name, const Placement& placement);
/// A sand-coloured hollow in a panel.
Image& AddInset(Entity& parent, std::string name, const Placement& placement);
/// A raised tile: "ui/card", or "ui/card_gold", "_blue", "_green" or "_purple".
Image& AddCard(Entity& parent, std::string name, const Placement& placement, Sprite look = "ui/card");

/// A title on a ribbon that straddles the parent's top edge. The ribbon is the text's parent.
Text& AddRibbon(Entity& parent, const Words& title, double width, Tone tone = Tone::Coral);

/// A speech bubble, which points where its tails say.
Image& AddBubble(Entity& parent, std::string name, const Placement& placement);
enum class Tail { Down, Up };
/// A tail on the middle of the bubble's lower or upper side.
Entity& AddBubbleTail(Image& bubble, std::string name, Tail tail);

struct PopupLook {
  std::optional<Words> title;
  Vec2 size{480, 380};  ///< Up to 900 x 480 fits every window.
  Vec2 at{0, -10};
  Tone tone = Tone::Coral;
  bool closeButton = true;
};

struct PopupFrame {
  Entity& main;  ///< The panel, named "main". Content goes on it, from 48 units below its top.
  Ref<Text> title;
  Ref<Button> close;
};

/// The standard popup: a panel with its title ribbon and close button.
PopupFrame AddPopupFrame(Entity& parent, const PopupLook& look);

}  // namespace ui
