#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/texture.h"

namespace engine {

/// Finds room for rectangles in a square, on shelves of similar heights.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : side(side) {}

  /// The corner of a free place of that size, if there is one.
  std::optional<glm::ivec2> Place(glm::ivec2 size);
  bool IsEmpty() const { return usedHeight == 0; }

 private:
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };

  int side;
  int usedHeight = 0;
  std::vector<Shelf> shelves;
};

/// Keeps bitmaps on the graphics device: small ones share pages, and a big one has a page to itself. A page that has
/// not been drawn for a while is given up, and its regions must then be added again.
class Atlas {
 public:
  struct Page {
    GpuTexture texture;
    ShelfPacker packer;
    std::int64_t lastFrame;
  };

  struct Region {
    std::weak_ptr<Page> page;
    glm::vec2 uvMin{0};  ///< at the bitmap's lower left corner
    glm::vec2 uvMax{0};
  };

  Region Add(const Bitmap& bitmap);
  /// The region's texture, which then stays for this frame; null when it has been given up.
  const GpuTexture* Use(const Region& region) const;
  /// Gives up idle pages, the longest unused first, until the rest fit in `budgetBytes`.
  void EndFrame(std::size_t budgetBytes);
  /// Makes an empty shared page ready if there is none and the budget allows, since making one costs the device
  /// more than a busy frame can spare. Whether it did.
  bool MakeSpare(std::size_t budgetBytes);

 private:
  /// A page of its own for a big bitmap, or a shared one.
  const std::shared_ptr<Page>& AddPage(const Bitmap& alone);
  const std::shared_ptr<Page>& AddSharedPage();

  std::vector<std::shared_ptr<Page>> pages;
  std::int64_t frame = 0;
};

}  // namespace engine
