#include "engine/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = 12U << 20U;
constexpr double kLargestRaster = 256;
constexpr double kLargestOversampling = 20;
constexpr int kSpreadStepsPerPixel = 8;
constexpr int kMostSpreadSteps = 255;
// In ems. Even the main font's bold is slender beside the pictures and the East Asian font.
constexpr double kMainFaceExtraWeight = 0.016;

Pixel White(int alpha) {
  const auto value = static_cast<std::uint8_t>(alpha);
  return {value, value, value, value};
}

Bitmap WithMargin(const GlyphCoverage& glyph, int margin) {
  Bitmap bitmap(glyph.size + (2 * margin));
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x)
      bitmap.At(x + margin, y + margin) = White(glyph.alpha[(y * glyph.size.x) + x]);
  }
  return bitmap;
}

bool IsOnEdge(const Bitmap& shape, int x, int y) {
  return shape.At(x, y).a != 0 &&
         std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) == 0;
}

// Stamps a disc on every pixel of the shape's edge. A pixel's coverage tells how far into it the shape reaches, which
// keeps the result smooth. The shape needs an empty margin of `reach`.
Bitmap Grown(const Bitmap& shape, double radius, int reach) {
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x)
      disc.push_back(static_cast<int>(255 * (radius - std::sqrt((x * x) + (y * y)))));
  }
  Bitmap grown = shape;
  for (int y = reach; y < shape.size.y - reach; ++y) {
    for (int x = reach; x < shape.size.x - reach; ++x) {
      const int coverage = shape.At(x, y).a;
      if (coverage == 0 || (coverage == 255 && !IsOnEdge(shape, x, y))) continue;
      const int* level = disc.data();
      for (int row = y - reach; row <= y + reach; ++row) {
        Pixel* pixel = &grown.At(x - reach, row);
        for (int column = -reach; column <= reach; ++column, ++pixel, ++level) {
          const int alpha = std::min(255, *level + coverage);
          if (alpha > pixel->a) *pixel = White(alpha);
        }
      }
    }
  }
  return grown;
}

}  // namespace

int GlyphCache::RasterSizeFor(double pixelsPerEm) {
  const double wanted = std::clamp(pixelsPerEm + std::min(pixelsPerEm, kLargestOversampling), 12.0, kLargestRaster);
  // Texts of nearly one size share their glyphs.
  const int step = wanted < 64 ? 4 : 16;
  return static_cast<int>(std::lround(wanted / step)) * step;
}

const GlyphCache::Glyph& GlyphCache::Get(GlyphId id, int rasterSize, double spread) {
  if (id.face == GlyphId::kMainFace) spread += kMainFaceExtraWeight;
  const auto steps = static_cast<std::uint64_t>(
      std::clamp<long>(std::lround(spread * rasterSize * kSpreadStepsPerPixel), 0, kMostSpreadSteps));
  const std::uint64_t key =
      id.character | (std::uint64_t{id.face} << 32U) | (steps << 40U) | (static_cast<std::uint64_t>(rasterSize) << 48U);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  Glyph& glyph = entry->second;
  if (!isNew && (glyph.texture == nullptr || atlas.Use(glyph.region) != nullptr)) return glyph;

  const GlyphCoverage coverage = FontSet::Shipped().Rasterise(id, rasterSize);
  if (coverage.alpha.empty()) return glyph = {};
  const double radius = static_cast<double>(steps) / kSpreadStepsPerPixel;
  const int margin = static_cast<int>(std::ceil(radius)) + 1;
  Bitmap bitmap = WithMargin(coverage, margin);
  if (steps > 0) bitmap = Grown(bitmap, radius, margin);

  const glm::ivec2 corner = coverage.topLeft + glm::ivec2(-margin, margin - bitmap.size.y);
  glyph.region = atlas.Add(bitmap);
  glyph.texture = atlas.Use(glyph.region);
  glyph.min = glm::vec2(corner) / static_cast<float>(rasterSize);
  glyph.max = glm::vec2(corner + bitmap.size) / static_cast<float>(rasterSize);
  return glyph;
}

void GlyphCache::EndFrame() { atlas.EndFrame(kBudgetBytes); }

}  // namespace engine
