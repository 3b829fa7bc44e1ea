/*
 * Turns tagged UTF-8 into a flat list of characters, each with a copy of the tag state in force
 * where it stands. ParseMarkup offers each bracketed stretch to Parser::Apply and reads one
 * character when that declines.
 */
#include "engine/text/markup.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the sequence length; a single one marks a stray
  // continuation byte. E4 B8 80 has length 3 and yields 4, then 0x138, then 0x4E00.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7FU >> static_cast<unsigned>(length));
  for (int read = 1; read < length; ++read) {
    // The byte that breaks the sequence stays in the text and is read as the start of the next
    // character.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
    character = (character << 6U) | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view start) {
  if (!tag.starts_with(start)) return std::nullopt;
  tag.remove_prefix(start.size());
  // The size check keeps a lone quote from counting as both the opening and the closing one.
  if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
  return tag;
}

std::optional<std::uint32_t> ParseColor(std::string_view value) {
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t number = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data() + 1, end, number, 16).ptr != end) return std::nullopt;
  // Six digits get full opacity: #ff8000 becomes 0xFF8000FF.
  return value.size() == 7 ? (number << 8U) | 0xFFU : number;
}

struct Parser {
  MarkedText marked;
  TextRun run;
  std::vector<std::uint32_t> colors;

  // False when it is no tag of ours.
  bool Apply(std::string_view tag) {
    if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
      colors.push_back(*color);
    } else if (tag == "/color") {
      // A closing tag without an opening one is swallowed and changes nothing.
      if (!colors.empty()) colors.pop_back();
    } else if (const auto id = ValueOf(tag, "link=")) {
      run.link = static_cast<int>(marked.links.size());
      marked.links.emplace_back(*id);
    } else if (tag == "/link") {
      run.link = -1;
    } else if (tag == "u" || tag == "/u") {
      run.underlined = tag == "u";
    } else if (tag != "b" && tag != "/b") {  // the fonts are bold already
      return false;
    }
    // Colours nest, so closing an inner one brings back the outer; links and underlining do not.
    run.rgba = colors.empty() ? std::nullopt : std::optional(colors.back());
    return true;
  }
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
  Parser parser;
  parser.marked.characters.reserve(text.size());
  while (!text.empty()) {
    const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
    // When Apply declines, only the `<` is taken as text. In `a < b <u>c` the first bracket is
    // plain and `<u>` still works.
    if (close != std::string_view::npos && parser.Apply(text.substr(1, close - 1))) {
      text.remove_prefix(close + 1);
    } else if (const char32_t character = TakeCharacter(text); character != U'\r') {
      parser.marked.characters.push_back({character, parser.run});
    }
  }
  return std::move(parser.marked);
}

}  // namespace engine
