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

/// How a language writes the thousands of a number.
struct DigitGrouping {
  /// Between each three digits, in UTF-8.
  const char* separator;
  /// Numbers with fewer digits stay ungrouped: Spanish writes "1685" but "16.850".
  int fewestDigits = 4;
};

struct LanguageColumn {
  const char* name;
  LanguageType language;
  DigitGrouping grouping;
};

inline constexpr const char* kNoBreakSpace = "\u00a0";

/// What each language's column is called in the language table, and how its readers group digits. French and
/// Ukrainian want a narrow no-break space, which the font lacks, so they take the full one.
inline constexpr LanguageColumn kLanguageColumns[] = {
    {"English", LanguageType::ENGLISH, {","}},
    {"Vietnamese", LanguageType::VIETNAMESE, {"."}},
    {"French", LanguageType::FRENCH, {kNoBreakSpace}},
    {"Japanese", LanguageType::JAPANESE, {","}},
    {"Korean", LanguageType::KOREAN, {","}},
    {"Chinese", LanguageType::CHINESE, {","}},
    {"Dutch", LanguageType::DUTCH, {"."}},
    {"German", LanguageType::GERMAN, {"."}},
    {"Italian", LanguageType::ITALIAN, {"."}},
    {"Portuguese", LanguageType::PORTUGUESE, {"."}},
    {"Ukrainian", LanguageType::UKRAINIAN, {kNoBreakSpace}},
    {"Spanish", LanguageType::SPANISH, {".", 5}},
};

/// The column of a language, English's for one that is not listed.
constexpr const LanguageColumn& ColumnOf(LanguageType language) {
  for (const LanguageColumn& column : kLanguageColumns) {
    if (column.language == language) return column;
  }
  return kLanguageColumns[0];
}

constexpr DigitGrouping GroupingOf(LanguageType language) { return ColumnOf(language).grouping; }
