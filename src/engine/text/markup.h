#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What the tags around a character say about it.
struct TextRun {
  std::optional<std::uint32_t> rgba;
  int link = -1;  ///< an index into MarkedText::links
  bool underlined = false;

  bool operator==(const TextRun&) const = default;
};

struct MarkedCharacter {
  char32_t character = 0;
  TextRun run;
};

struct MarkedText {
  std::vector<MarkedCharacter> characters;
  std::vector<std::string> links;
};

/// Reads UTF-8 with the tags <color=#rrggbb> (or #rrggbbaa), <link=id>, <b> and <u>, and their closing tags. Anything
/// else between angle brackets is plain text. A malformed byte becomes U+FFFD.
MarkedText ParseMarkup(std::string_view text);

}  // namespace engine
