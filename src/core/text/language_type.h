#pragma once

enum class LanguageType {
  UNKNOWN = 0,
  ENGLISH = 53,
  VIETNAMESE = 123,
  FRENCH = 229,
  JAPANESE = 354,
  KOREAN = 487,
  CHINESE = 567,
  DUTCH = 629,
  GERMAN = 765,
  ITALIAN = 834,
  PORTUGUESE = 976,
  UKRAINIAN = 1015,
  SPANISH = 1143,
};

struct LanguageColumn {
  const char* name;
  LanguageType language;
};

/// What each language's column is called in the language table.
inline constexpr LanguageColumn kLanguageColumns[] = {
    {"English", LanguageType::ENGLISH},     {"Vietnamese", LanguageType::VIETNAMESE},
    {"French", LanguageType::FRENCH},       {"Japanese", LanguageType::JAPANESE},
    {"Korean", LanguageType::KOREAN},       {"Chinese", LanguageType::CHINESE},
    {"Dutch", LanguageType::DUTCH},         {"German", LanguageType::GERMAN},
    {"Italian", LanguageType::ITALIAN},     {"Portuguese", LanguageType::PORTUGUESE},
    {"Ukrainian", LanguageType::UKRAINIAN}, {"Spanish", LanguageType::SPANISH},
};
