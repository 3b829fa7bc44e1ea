#pragma once

#include <string>

#include "engine/ui/text.h"
#include "scenes/ui/palette.h"

namespace ui {

/// What a label first says. A plain string stands as it is, which suits numbers and whatever code fills in later.
struct Words {
  Words(std::string plain = {}) : text(std::move(plain)) {}
  Words(const char* plain) : text(plain) {}

  std::string text;
  bool isKey = false;
};

/// The text of a localization key. Its label gets a `LocalizationText`, and so follows the language.
Words Localized(std::string key);

/// Brown and wrapping: sentences on a panel.
TextStyle BodyStyle(double size = 22, Align align = Align::Centre);
/// Brown, on one line: names and numbers on a panel.
TextStyle LabelStyle(double size = 24, Align align = Align::Centre);
/// Tan, on one line: small headings on a panel.
TextStyle CaptionStyle(double size = 18, Align align = Align::Centre);
/// White in an outline: anything that stands on a picture.
TextStyle OutlinedStyle(double size = 24, Color outline = kPlum, Align align = Align::Centre);
/// White in the ink of the button or ribbon that it stands on.
TextStyle TitleStyle(double size = 30, Tone on = Tone::Coral);
/// Gold in a brown outline: rewards and big amounts.
TextStyle NumberStyle(double size = 32, Align align = Align::Centre);

/// The text shrinks to fit the placement's size, so give every translated text one.
Text& AddText(Entity& parent, std::string name, const Words& words, const TextStyle& style, const Placement& placement);

}  // namespace ui
