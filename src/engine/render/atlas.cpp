/*
 * Packs bitmaps into textures and gives textures up by age. Add puts a small bitmap, with a rim,
 * into the first page whose ShelfPacker has room, and makes a page when none has. A region holds
 * its page weakly, so erasing the page in EndFrame is enough to make Use return null. Use stamps
 * the page with the current frame, and EndFrame compares those stamps before it moves the frame
 * on.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {
namespace {

// Not a power of two, for which a software driver would compile every program a second time.
constexpr int kPageSide = 1020;
// With its rim the largest shared bitmap is 510 by 248: two fit side by side in 1020, and the
// height is a multiple of the shelf step.
constexpr glm::ivec2 kLargestShared{508, 246};
constexpr int kShelfStep = 8;

// Repeats the outermost pixels once, so that filtering at an edge never reads a neighbour and tiles meet cleanly.
Bitmap WithRim(const Bitmap& bitmap) {
  Bitmap rimmed(bitmap.size + 2);
  for (int y = 0; y < rimmed.size.y; ++y) {
    // For a bitmap 20 rows high, rows 0 and 21 of the result repeat rows 0 and 19 of the source.
    const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.size.y - 1));
    std::copy_n(row, bitmap.size.x, &rimmed.At(1, y));
    rimmed.At(0, y) = row[0];
    rimmed.At(rimmed.size.x - 1, y) = row[bitmap.size.x - 1];
  }
  return rimmed;
}

std::size_t BytesOf(glm::ivec2 size) { return sizeof(Pixel) * size.x * size.y; }

std::size_t BytesOf(const Atlas::Page& page) { return BytesOf(page.texture.Size()); }

bool IsSpare(const Atlas::Page& page) { return page.texture.Size() == glm::ivec2(kPageSide) && page.packer.IsEmpty(); }

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  // A height of 21 rounds up to 24 and may use shelves from 24 to 32 high, which limits the height
  // wasted on low bitmaps.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    return each.height >= height && each.height <= height * 4 / 3 && each.usedWidth + size.x <= side;
  });
  if (shelf == shelves.end()) {
    if (size.x > side || usedHeight + height > side) return std::nullopt;
    shelf = shelves.insert(shelf, {.y = usedHeight, .height = height, .usedWidth = 0});
    usedHeight += height;
  }
  shelf->usedWidth += size.x;
  return glm::ivec2(shelf->usedWidth - size.x, shelf->y);
}

const std::shared_ptr<Atlas::Page>& Atlas::AddPage(const Bitmap& alone) {
  // A packer with side 0 turns every later bitmap away, so the page stays with this one.
  return pages.emplace_back(new Page{GpuTexture(alone), ShelfPacker(0), frame});
}

const std::shared_ptr<Atlas::Page>& Atlas::AddSharedPage() {
  return pages.emplace_back(new Page{GpuTexture(glm::ivec2(kPageSide)), ShelfPacker(kPageSide), frame});
}

Atlas::Region Atlas::Add(const Bitmap& bitmap) {
  if (bitmap.size.x > kLargestShared.x || bitmap.size.y > kLargestShared.y) {
    return {.page = AddPage(bitmap), .uvMin = {0, 1}, .uvMax = {1, 0}};
  }

  const Bitmap rimmed = WithRim(bitmap);
  // The loop ends because an empty shared page has room for any bitmap that gets this far.
  for (std::size_t index = 0;; ++index) {
    const auto& page = index < pages.size() ? pages[index] : AddSharedPage();
    const std::optional<glm::ivec2> corner = page->packer.Place(rimmed.size);
    if (!corner) continue;
    page->texture.Write(*corner, rimmed);
    // Adding 1 skips the rim. Rows run downwards from v = 0, so the lower left corner has the
    // larger v: a bitmap 20 high placed at row 0 spans v from 21/1020 down to 1/1020.
    const glm::vec2 topLeft = glm::vec2(*corner + 1) / float{kPageSide};
    const glm::vec2 bottomRight = glm::vec2(*corner + 1 + bitmap.size) / float{kPageSide};
    return {.page = page, .uvMin = {topLeft.x, bottomRight.y}, .uvMax = {bottomRight.x, topLeft.y}};
  }
}

const GpuTexture* Atlas::Use(const Region& region) const {
  const std::shared_ptr<Page> page = region.page.lock();
  if (!page) return nullptr;
  // This is what keeps an existing page from being given up; Add stamps only the pages it makes.
  page->lastFrame = frame;
  return &page->texture;
}

void Atlas::EndFrame(std::size_t budgetBytes) {
  std::size_t bytes = 0;
  for (const auto& page : pages) bytes += BytesOf(*page);
  while (bytes > budgetBytes) {
    const auto oldest = std::ranges::min_element(pages, {}, [](const auto& page) { return page->lastFrame; });
    // Pages used in this frame stay even when they exceed the budget.
    if ((*oldest)->lastFrame == frame) break;
    bytes -= BytesOf(**oldest);
    pages.erase(oldest);
  }
  ++frame;
}

bool Atlas::MakeSpare(std::size_t budgetBytes) {
  if (std::ranges::any_of(pages, [](const auto& page) { return IsSpare(*page); })) return false;
  // The count starts with the page that would be added.
  std::size_t bytes = BytesOf(glm::ivec2(kPageSide));
  for (const auto& page : pages) bytes += BytesOf(*page);
  if (bytes > budgetBytes) return false;
  AddSharedPage();
  return true;
}

}  // namespace engine
