#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_set.h"
#include "engine/text/markup.h"

namespace engine {

/// Where and how a text is set. Lengths are in the caller's units.
struct TextFormat {
  glm::dvec2 box{0};          ///< a side of 0 sets no limit: the text is aligned around that line
  glm::dvec2 alignment{0.5};  ///< (0, 0) is left and bottom, (1, 1) right and top
  double size = 24;
  double minSize = 24;  ///< below `size`, the text shrinks this far to fit its box
  double lineSpacing = 1;
  bool wrap = true;
  CjkFace cjkFace = CjkFace::Japanese;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  GlyphId id;
  glm::dvec2 pen{0};  ///< on the baseline, from the box's lower left corner
  double advance = 0;
  TextRun run;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<std::string> links;
  double size = 0;  ///< after shrinking
  glm::dvec2 extent{0};
  int lineCount = 0;
  bool overflows = false;
  std::u32string missing;  ///< characters that no font has

  /// The id of the link under a point, given from the box's lower left corner.
  std::optional<std::string> LinkAt(glm::dvec2 point) const;
};

/// Lines break at spaces, after hyphens and between Japanese and Chinese characters. A word that is wider than the
/// box is broken only when shrinking cannot make it fit.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace engine
