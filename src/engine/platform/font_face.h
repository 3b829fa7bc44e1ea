#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
  glm::ivec2 size{0};
  glm::ivec2 topLeft{0};  ///< from the pen's place on the baseline, y up
  std::vector<std::uint8_t> alpha;
};

/// One face of a font file. It needs no window. Lengths are in ems, so they hold at every size.
class FontFace {
 public:
  /// Throws std::runtime_error when the file cannot be read.
  FontFace(const std::filesystem::path& file, int faceIndex);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  /// How far the pen moves, or nothing when the face lacks the character.
  std::optional<double> Advance(char32_t character);
  /// What to add to the advance of `left` when `right` follows it.
  double Kerning(char32_t left, char32_t right);
  GlyphCoverage Rasterise(char32_t character, int pixelsPerEm);

 private:
  struct Font;
  std::unique_ptr<Font> font;
};

}  // namespace engine
