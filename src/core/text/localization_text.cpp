/*
 * Keeps a label in step with a key, an optional value and the current language. The
 * `ApplyTextWithKey` methods store what `CreateValue` needs, and the same method runs again on
 * each language event, so the label can be rebuilt without its caller.
 */
#include "core/text/localization_text.h"

#include "core/util/utils.h"
#include "engine/ui/text.h"

void LocalizationText::Awake() {
  if (autoDisplayOnAwake) CreateValue();
  // Added whatever `autoDisplayOnAwake` says: a label that starts without its text still gets it
  // at the next language event.
  CustomLocalization::UpdateLanguageEvent.Add(this, [this](LanguageType) { CreateValue(); });
}

Text& LocalizationText::Label() const { return *entity.Get<Text>(); }

void LocalizationText::CreateValue() {
  if (!key.empty()) {
    SetText(placeholderValue ? CustomLocalization::TextOf(key, *placeholderValue) : CustomLocalization::TextOf(key));
  }
  // The font follows the language even when there is no key.
  SetFont(CustomLocalization::GetFont());
}

void LocalizationText::ApplyTextWithKey(std::string newKey) {
  key = std::move(newKey);
  // A value left from the previous key would otherwise be filled into the new text.
  placeholderValue.reset();
  CreateValue();
}

void LocalizationText::ApplyTextWithKey(std::string newKey, std::string value) {
  key = std::move(newKey);
  placeholderValue = std::move(value);
  CreateValue();
}

void LocalizationText::ApplyTextColorWithKey(std::string newKey, std::string_view colorHex) {
  key = std::move(newKey);
  placeholderValue.reset();
  const std::optional<std::string> text = CustomLocalization::Get(key);
  if (!text) return;
  // The brackets turn into colour tags: "Win (50) coins" with "FF0000" shows "Win 50 coins" with
  // the 50 in red.
  SetText(Utils::ReplaceAll(Utils::ReplaceAll(*text, "(", fmt::format("<color=#{}>", colorHex)), ")", "</color>"));
}

void LocalizationText::SetText(std::string_view value) {
  if (!value.empty()) Label().SetText(value);
}

void LocalizationText::SetFont(Font font) { Label().font = font; }

const std::string& LocalizationText::GetText() const { return Label().GetText(); }
