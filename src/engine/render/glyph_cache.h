#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/text/font_set.h"

namespace engine {

/// White glyphs on the graphics device, made when they are first asked for.
class GlyphCache {
 public:
  struct Glyph {
    const GpuTexture* texture = nullptr;  ///< null for a blank
    Atlas::Region region;
    glm::vec2 min{0};  ///< the corners of its quad, in ems from the pen
    glm::vec2 max{0};
  };

  /// The size to ask for when an em covers that many pixels on screen. Small text gets finer glyphs than the screen,
  /// which keeps it sharp wherever it stands between two pixels.
  static int RasterSizeFor(double pixelsPerEm);

  /// A `spread` above 0 gives the glyph grown by that many ems on every side, with round corners: its outline.
  const Glyph& Get(GlyphId id, int rasterSize, double spread);
  void EndFrame();
  /// See `Atlas::MakeSpare`.
  bool MakeSpare();

 private:
  Atlas atlas;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

}  // namespace engine
