/*
 * Converts between a figure size and its width and height through one table, searched one way and
 * indexed the other.
 */
#include "board/model/board_enums.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

struct FigureSize {
  int width;
  int height;
  bool operator==(const FigureSize&) const = default;
};

// An entry's index is the enum's number, so both must keep the same order: {2, 4} at index 3 is
// Size2x4.
constexpr std::array<FigureSize, 9> kFigureSizes{
    {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};

// A negative value becomes a huge index, so it also falls back to entry 0.
FigureSize SizeOf(RescueGingerManSize size) {
  const auto index = static_cast<std::size_t>(size);
  return kFigureSizes[index < kFigureSizes.size() ? index : 0];
}

}  // namespace

namespace Utils {

RescueGingerManSize GetRescueGingerManSize(int w, int h) {
  const auto* found = std::ranges::find(kFigureSizes, FigureSize{w, h});
  if (found == kFigureSizes.end()) return RescueGingerManSize::Null;
  return static_cast<RescueGingerManSize>(found - kFigureSizes.begin());
}

int GetRescueGingerManSizeWidth(RescueGingerManSize size) { return SizeOf(size).width; }

int GetRescueGingerManSizeHeight(RescueGingerManSize size) { return SizeOf(size).height; }

}  // namespace Utils
