#pragma once

#include <string>

#include "core/text/custom_localization.h"

/// Shows the text of a key on the `Text` beside it, and follows changes of language.
class LocalizationText : public Component {
 public:
  explicit LocalizationText(std::string key = {}) : key(std::move(key)) {}

  void CreateValue();
  void ApplyTextWithKey(std::string newKey);
  /// With a value in place of every "xxx".
  void ApplyTextWithKey(std::string newKey, std::string value);
  /// What stands in round brackets is shown without them, in a colour such as "FF0000".
  void ApplyTextColorWithKey(std::string newKey, std::string_view colorHex);

  /// An empty value leaves the old text.
  void SetText(std::string_view value);
  void SetFont(Font font);
  const std::string& GetText() const;

  void Awake() override;

  std::string key;
  bool autoDisplayOnAwake = true;

 private:
  Text& Label() const;

  std::optional<std::string> placeholderValue;
};
