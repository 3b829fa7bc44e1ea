/*
 * Pairs words with a style and turns them into a label. The styles build on each other: titles and
 * numbers are outlined text with another outline or fill. A localization key travels in the same
 * `Words` as plain text, and its flag decides in `AddText` whether the label gets a
 * `LocalizationText`.
 */
#include "scenes/ui/texts.h"

#include "core/text/localization_text.h"

namespace ui {

Words Localized(std::string key) {
  Words words(std::move(key));
  words.isKey = true;
  return words;
}

TextStyle BodyStyle(double size, Align align) {
  return {.size = size, .fill = kBrown, .align = align, .wrap = true, .lineSpacing = 1.1};
}

TextStyle LabelStyle(double size, Align align) { return {.size = size, .fill = kBrown, .align = align}; }

TextStyle CaptionStyle(double size, Align align) { return {.size = size, .fill = kTan, .align = align}; }

TextStyle OutlinedStyle(double size, Color outline, Align align) {
  // Outline and shadow grow with the letters: a size of 24 gives 2.32 and 1.2.
  return {.size = size, .outline = 1 + size * 0.055, .outlineColor = outline, .shadow = size * 0.05, .align = align};
}

TextStyle TitleStyle(double size, Tone on) { return OutlinedStyle(size, InkOf(on)); }

TextStyle NumberStyle(double size, Align align) {
  TextStyle style = OutlinedStyle(size, Rgb(0x7a3410), align);
  style.fill = kSunshine;
  return style;
}

Text& AddText(Entity& parent, std::string name, const Words& words, const TextStyle& style,
              const Placement& placement) {
  Entity& label = parent.AddChild(std::move(name), placement);
  Text& text = label.Add<Text>(words.text, style);
  text.font = CustomLocalization::GetFont();
  // Until this component sets the translation, the label holds the key itself.
  if (words.isKey) label.Add<LocalizationText>(words.text);
  return text;
}

}  // namespace ui
