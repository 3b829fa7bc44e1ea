#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/model/level_error.h"

/// What the readers and writers of the level tables' texts share.
namespace table_text {

/// A text that breaks the grammar. `ReadField` adds the level and the field.
class Malformed : public std::runtime_error {
 public:
  Malformed(std::string_view text, std::string_view problem);
};

/// Hands a field's text to `read`, unless it says nothing.
template <typename Reader>
void ReadField(int level, const char* field, std::string_view text, Reader read) {
  if (text.empty() || text == "NULL") return;
  try {
    read(text);
  } catch (const Malformed& error) {
    throw LevelError(level, field, error.what());
  }
}

/// Keeps empty parts, so there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Adds `part` to a separated list, unless it is empty.
void Append(std::string& list, char separator, std::string_view part);

/// A decimal 32-bit integer, with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);

inline int LenientInt(std::string_view text) { return ParseInt(text).value_or(0); }

/// What keeps `text` from being a whole number from `least` to `most`, such as "not whole" or "too large: the most is
/// 9999"; nothing when it is one. The level kit says the same of its numbers.
std::optional<std::string> NumberProblem(std::string_view text, int least = std::numeric_limits<int>::min(),
                                         int most = std::numeric_limits<int>::max());

/// Any character that is no digit counts as 0.
constexpr int Digit(char character) { return character >= '0' && character <= '9' ? character - '0' : 0; }

}  // namespace table_text
