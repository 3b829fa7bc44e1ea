/*
 * Splits, joins and checks the texts of the level tables. ParseInt reads a number or gives
 * nothing, while NumberProblem works on its own and words the reason for refusing one. Malformed
 * carries a shortened quote of the offending text, which ReadField turns into a LevelError.
 */
#include "board/model/table_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/util/utils.h"

namespace table_text {

namespace {

constexpr std::size_t kLongestQuote = 40;

}  // namespace

Malformed::Malformed(std::string_view text, std::string_view problem)
    : std::runtime_error(fmt::format("\"{}{}\" {}", text.substr(0, kLongestQuote),
                                     text.size() > kLongestQuote ? "..." : "", problem)) {}

// The parts are views into `text`, so its characters must outlive them. "a,,b" gives "a", "" and
// "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    parts.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.push_back(text);
  return parts;
}

void Append(std::string& list, char separator, std::string_view part) {
  if (part.empty()) return;
  if (!list.empty()) list += separator;
  list += part;
}

std::optional<int> ParseInt(std::string_view text) {
  text = Utils::Trimmed(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and is refused, instead of being
  // read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses numbers that overflow an int, and leftovers as in "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> NumberProblem(std::string_view text, int least, int most) {
  text = Utils::Trimmed(text);
  const bool negative = text.starts_with('-');
  if (text.starts_with('+') || negative) text.remove_prefix(1);
  const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A lone sign or point has no digits and ends here, while "5." and "3.0" go on to be "not
  // whole".
  if (whole.size() + fraction.size() == 0 || !std::ranges::all_of(whole, isDigit) ||
      !std::ranges::all_of(fraction, isDigit)) {
    return "no number";
  }
  if (point != std::string_view::npos) return "not whole";
  // Beyond 18 digits a number is past every limit of an int, whatever it is.
  constexpr std::size_t kLongest = 18;
  // Leading zeros do not count, so twenty zeros and a 7 are still 7. Eighteen digits fit a long
  // long.
  const bool isLong = whole.find_first_not_of('0') != std::string_view::npos &&
                      whole.substr(whole.find_first_not_of('0')).size() > kLongest;
  long long value = 0;
  if (!isLong) std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (negative) value = -value;
  // A long number was never read into `value`, so its sign alone decides which limit it breaks.
  if (isLong ? negative : value < least) return fmt::format("too small: the least is {}", least);
  if (isLong || value > most) return fmt::format("too large: the most is {}", most);
  return std::nullopt;
}

}  // namespace table_text
