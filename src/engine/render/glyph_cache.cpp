/*
 * Turns characters into textures on demand and keeps them in an atlas. Get rounds the spread to
 * steps, builds a key, and returns the stored glyph while its page still exists. Otherwise it
 * rasterises the glyph, thickens it with Grown and adds it to the atlas. EndFrame may give pages
 * up, so a glyph has to be fetched through Get in each frame that draws it.
 */
#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/base/first_use.h"

namespace engine {
namespace {

// Three shared pages of 1020 by 1020 pixels at 4 bytes fit in this, and a fourth does not.
constexpr std::size_t kBudgetBytes = 12U << 20U;
constexpr double kLargestRaster = 256;
constexpr double kLargestOversampling = 20;
constexpr int kSpreadStepsPerPixel = 8;
constexpr int kMostSpreadSteps = 255;
// In ems. Even the main font's bold is slender beside the pictures and the East Asian font.
constexpr double kMainFaceExtraWeight = 0.016;

// The border test comes first because the neighbours read below would lie outside the glyph there.
// Inside, an edge pixel is partly covered, or full with an empty neighbour.
bool IsOnEdge(const GlyphCoverage& glyph, int x, int y) {
  if (x == 0 || y == 0 || x == glyph.size.x - 1 || y == glyph.size.y - 1) return true;
  const std::uint8_t* pixel = &glyph.alpha[(y * glyph.size.x) + x];
  return *pixel < 255 || std::min({pixel[-1], pixel[1], pixel[-glyph.size.x], pixel[glyph.size.x]}) == 0;
}

// How far each pixel of a square lies inside the circle around its middle, in 255ths of a pixel.
std::vector<std::int16_t> Disc(double radius, int margin) {
  std::vector<std::int16_t> disc;
  for (int y = -margin; y <= margin; ++y) {
    for (int x = -margin; x <= margin; ++x) {
      // For radius 1.5 the middle holds 382, a pixel at distance 1 holds 127 and one at distance 2
      // holds -127.
      disc.push_back(static_cast<std::int16_t>(255 * (radius - std::sqrt((x * x) + (y * y)))));
    }
  }
  return disc;
}

// Stamps a disc on every pixel of the glyph's edge. A pixel's coverage tells how far into it the glyph reaches, which
// keeps the result smooth.
Bitmap Grown(const GlyphCoverage& glyph, double radius, int margin) {
  Bitmap bitmap(glyph.size + (2 * margin));
  const std::vector<std::int16_t> disc = Disc(radius, margin);
  const int side = (2 * margin) + 1;
  std::vector<std::int16_t> levels(bitmap.pixels.size());
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      const int coverage = glyph.alpha[(y * glyph.size.x) + x];
      // Full pixels inside the glyph get no stamp, so they are filled here.
      if (coverage == 255) levels[((y + margin) * bitmap.size.x) + x + margin] = 255;
      if (coverage == 0 || !IsOnEdge(glyph, x, y)) continue;
      const std::int16_t* stamp = disc.data();
      for (int row = y; row < y + side; ++row, stamp += side) {
        // The result is larger by the margin on each side, so a stamp that begins at the glyph's
        // own x and y is centred on the pixel. With radius 0 its middle adds nothing to the
        // coverage and its other pixels stay at 0 or below, which leaves the glyph unchanged.
        std::int16_t* level = &levels[(row * bitmap.size.x) + x];
        for (int at = 0; at < side; ++at)
          level[at] = std::max(level[at], static_cast<std::int16_t>(stamp[at] + coverage));
      }
    }
  }
  std::ranges::transform(levels, bitmap.pixels.begin(), [](int level) {
    const auto value = static_cast<std::uint8_t>(std::min(level, 255));
    return Pixel{value, value, value, value};
  });
  return bitmap;
}

}  // namespace

int GlyphCache::RasterSizeFor(double pixelsPerEm) {
  // Sizes up to 20 are doubled and larger ones gain 20. So 15 gives 30, rounded to 32, and 50
  // gives 70, rounded to 64.
  const double wanted = std::clamp(pixelsPerEm + std::min(pixelsPerEm, kLargestOversampling), 12.0, kLargestRaster);
  // Texts of nearly one size share their glyphs.
  const int step = wanted < 64 ? 4 : 16;
  return static_cast<int>(std::lround(wanted / step)) * step;
}

const GlyphCache::Glyph& GlyphCache::Get(GlyphId id, int rasterSize, double spread) {
  if (id.face == GlyphId::kMainFace) spread += kMainFaceExtraWeight;
  // The main face with no other spread at 64 px gives 0.016 * 64 * 8, or 8 steps, which is a
  // radius of 1 pixel.
  const auto steps = static_cast<std::uint64_t>(
      std::clamp<long>(std::lround(spread * rasterSize * kSpreadStepsPerPixel), 0, kMostSpreadSteps));
  // The steps have the eight bits from 40, which their limit of 255 just fills; the size lies
  // above them.
  const std::uint64_t key =
      id.character | (std::uint64_t{id.face} << 32U) | (steps << 40U) | (static_cast<std::uint64_t>(rasterSize) << 48U);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  Glyph& glyph = entry->second;
  // A null texture marks a glyph without pixels, which needs no page. For the others Use also
  // renews the page for this frame.
  if (!isNew && (glyph.texture == nullptr || atlas.Use(glyph.region) != nullptr)) return glyph;

  const FirstUses::Timer timer("glyphs at {} px", rasterSize);
  const GlyphCoverage coverage = FontSet::Shipped().Rasterise(id, rasterSize);
  if (coverage.alpha.empty()) return glyph = {};
  const double radius = static_cast<double>(steps) / kSpreadStepsPerPixel;
  // Coverage fades out within one pixel beyond the radius, and the extra pixel leaves room for
  // that.
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  const Bitmap bitmap = Grown(coverage, radius, margin);

  // Here y points up. A glyph 20 high with its top at 20 and a margin of 2 gives a bitmap 24 high
  // with its lower edge at -2.
  const glm::ivec2 corner = coverage.topLeft + glm::ivec2(-margin, margin - bitmap.size.y);
  glyph.region = atlas.Add(bitmap);
  glyph.texture = atlas.Use(glyph.region);
  // Dividing by the raster size gives ems, so one raster serves texts of several sizes.
  glyph.min = glm::vec2(corner) / static_cast<float>(rasterSize);
  glyph.max = glm::vec2(corner + bitmap.size) / static_cast<float>(rasterSize);
  return glyph;
}

void GlyphCache::EndFrame() { atlas.EndFrame(kBudgetBytes); }

bool GlyphCache::MakeSpare() { return atlas.MakeSpare(kBudgetBytes); }

}  // namespace engine
