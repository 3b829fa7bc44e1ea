#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "core/text/language_type.h"

namespace engine {
enum class Font;
}

class LanguageFontTable {
 public:
  struct LanguageWithFont {
    LanguageType key;
    Font font;
  };

  /// The first entry's font for a language that is not listed.
  Font GetFont(LanguageType language) const;

  std::vector<LanguageWithFont> data;
};

/// The game's texts in every language, and which language is current.
class CustomLocalization {
 public:
  /// Reads the shipped table and switches to English.
  static void Load();
  /// False, with the tables as they were, for a text that is not a language table.
  static bool LoadXML(std::string_view xmlString);
  /// A language that the table lacks leaves none current.
  static void SetLanguage(LanguageType languageType);
  static LanguageType CurrentLanguage();

  /// Nothing when the key is missing or no language is current.
  static std::optional<std::string> Get(std::string_view key);
  static std::optional<std::string> Get(std::string_view key, LanguageType languageType);
  /// What a player reads for a key: its text or, reported as a failure, the key itself.
  static std::string TextOf(std::string_view key);
  /// The same with a value in place of every "xxx".
  static std::string TextOf(std::string_view key, std::string_view value);
  static std::string TextOf(std::string_view key, int value) { return TextOf(key, std::to_string(value)); }
  /// The first key with exactly this text, and its language.
  static std::optional<std::string> GetKey(std::string_view value, LanguageType& language);

  static Font GetFont();
  static Font GetFont(LanguageType languageType);
  /// Shows a text that was built in code, in the current font.
  static void Show(Text& label, std::string_view text);

  static Event<LanguageType>& UpdateLanguageEvent;
};
