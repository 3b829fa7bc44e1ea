#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/platform/font_face.h"

namespace engine {

/// Whose forms the shared ideographs take. The order is that of the faces in the font file.
enum class CjkFace : std::uint8_t { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// A character together with the face that draws it.
struct GlyphId {
  static constexpr std::uint8_t kMainFace = 0;

  char32_t character = 0;
  std::uint8_t face = kMainFace;

  bool operator==(const GlyphId&) const = default;
};

/// The main font, and the East Asian one for what the main font lacks. A face is opened when it is first needed.
/// Lengths are in ems.
class FontSet {
 public:
  struct Glyph {
    GlyphId id;
    double advance = 0;
    bool missing = false;  ///< no font has the character, and a question mark stands in
  };

  /// The fonts that ship with the program.
  static FontSet& Shipped();

  const Glyph& Find(char32_t character, CjkFace fallback);
  double Kerning(GlyphId left, GlyphId right);
  GlyphCoverage Rasterise(GlyphId glyph, int pixelsPerEm);

 private:
  explicit FontSet(std::filesystem::path folder) : folder(std::move(folder)) {}

  FontFace& Face(std::uint8_t index);
  Glyph Look(char32_t character, CjkFace fallback);

  std::filesystem::path folder;
  std::array<std::unique_ptr<FontFace>, 5> faces;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<std::uint64_t, double> kernings;
};

}  // namespace engine
