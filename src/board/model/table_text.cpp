#include "board/model/table_text.h"

#include <fmt/format.h>

#include <charconv>

#include "core/util/utils.h"

namespace table_text {

namespace {

constexpr std::size_t kLongestQuote = 40;

}  // namespace

Malformed::Malformed(std::string_view text, std::string_view problem)
    : std::runtime_error(fmt::format("\"{}{}\" {}", text.substr(0, kLongestQuote),
                                     text.size() > kLongestQuote ? "..." : "", problem)) {}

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
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace table_text
