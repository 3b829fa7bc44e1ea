/*
 * Resolves a picture's name to an index once and answers later questions through that index. Sizes
 * come straight from the picture index, while questions about the outline need the pixels, which
 * are read on the first such question and kept as one solid flag per pixel. Preloading goes
 * through the current graphics and does nothing without one, whereas decoding ahead does not ask
 * for it.
 */
#include "engine/draw/sprite.h"

#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/render/picture_decoder.h"
#include "engine/render/picture_index.h"

namespace engine {
namespace {

// Soft shadows and glows stay below this.
constexpr int kSolidAlpha = 128;

struct Outline {
  glm::ivec2 size{0};
  std::vector<bool> solid;
};

// Read when a picture is first hit, which few ever are.
const Outline& OutlineOf(int index) {
  static std::unordered_map<int, Outline> outlines;
  // The entry is made before the load, so a picture that fails to load keeps an empty outline and
  // is not tried again.
  const auto [entry, isNew] = outlines.try_emplace(index);
  Outline& outline = entry->second;
  if (!isNew) return outline;
  Guarded("hit test", [&] {
    const Bitmap bitmap = PictureIndex::Shipped()[index].Load(false);
    outline.size = bitmap.size;
    outline.solid.reserve(bitmap.pixels.size());
    for (const Pixel pixel : bitmap.pixels) outline.solid.push_back(pixel.a >= kSolidAlpha);
  });
  return outline;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
  if (name.empty()) return;
  index = PictureIndex::Shipped().Find(name);
  if (index < 0) Failures::Report("there is no picture " + std::string(name));
}

bool Sprite::Exists(std::string_view name) { return PictureIndex::Shipped().Find(name) >= 0; }

const std::string& Sprite::Name() const { return PictureIndex::Shipped()[index].name; }

Vec2 Sprite::Size() const { return Bounds().Size(); }

Rect Sprite::Bounds() const { return index < 0 ? Rect{} : PictureIndex::Shipped()[index].bounds; }

bool Sprite::OutlineContains(Vec2 point) const {
  const Rect bounds = Bounds();
  if (index < 0 || !bounds.Contains(point)) return false;
  const Outline& outline = OutlineOf(index);
  if (outline.solid.empty()) return false;
  // Pixel rows run down while y runs up, hence the flip. With bounds from (-50, -50) to (50, 50)
  // and 200 by 200 pixels, the point (0, 25) gives (0.5, 0.25) and so pixel (100, 50).
  const Vec2 fromTopLeft = Vec2{point.x - bounds.min.x, bounds.max.y - point.y} / bounds.Size();
  // A fraction of 1 would land one past the last pixel, so it is capped.
  const glm::ivec2 pixel = glm::min(glm::ivec2(fromTopLeft * Vec2(outline.size)), outline.size - 1);
  return outline.solid[(pixel.y * outline.size.x) + pixel.x];
}

Rect Sprite::SolidBounds() const {
  const Rect bounds = Bounds();
  if (index < 0) return bounds;
  const Outline& outline = OutlineOf(index);
  // The corners start inverted: the first solid pixel sets both, and `last.x` stays -1 when there
  // is none.
  glm::ivec2 first = outline.size;
  glm::ivec2 last{-1};
  for (int row = 0; row < outline.size.y; ++row) {
    for (int column = 0; column < outline.size.x; ++column) {
      if (!outline.solid[(row * outline.size.x) + column]) continue;
      first = glm::min(first, glm::ivec2{column, row});
      last = glm::max(last, glm::ivec2{column, row});
    }
  }
  if (last.x < 0) return bounds;
  const Vec2 pixel = bounds.Size() / Vec2(outline.size);
  // The + 1 takes in the whole of the last pixel, and the lowest row gives the smallest y.
  return {{bounds.min.x + (first.x * pixel.x), bounds.max.y - ((last.y + 1) * pixel.y)},
          {bounds.min.x + ((last.x + 1) * pixel.x), bounds.max.y - (first.y * pixel.y)}};
}

void Sprite::Preload() const {
  if (index >= 0 && Graphics::Current() != nullptr) Graphics::Current()->pictures.Preload(index);
}

void Sprite::DecodeAhead(Vec2 screenPixels) const {
  if (index >= 0) PictureDecoder::Shared().Start(index, PictureStore::IsDense(glm::ivec2(screenPixels)));
}

void Sprite::ForgetPreloads() {
  if (Graphics::Current() != nullptr) Graphics::Current()->pictures.ForgetPreloads();
}

void Sprite::PreloadAll(std::string_view prefix) {
  if (Graphics::Current() != nullptr) Graphics::Current()->pictures.PreloadAll(prefix);
}

}  // namespace engine
