#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace engine {

/// Left, bottom, right and top in pixels; empty when right <= left or top <= bottom.
using PixelBox = glm::ivec4;

inline bool IsEmpty(const PixelBox& box) { return box.z <= box.x || box.w <= box.y; }
inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  return {glm::max(a.x, b.x), glm::max(a.y, b.y), glm::min(a.z, b.z), glm::min(a.w, b.w)};
}
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {glm::min(a.x, b.x), glm::min(a.y, b.y), glm::max(a.z, b.z), glm::max(a.w, b.w)};
}
inline bool Overlap(const PixelBox& a, const PixelBox& b) { return !IsEmpty(Intersection(a, b)); }
inline long long Area(const PixelBox& box) { return IsEmpty(box) ? 0 : 1LL * (box.z - box.x) * (box.w - box.y); }

/// Pairs the items of two sequences that are equal, keeping their order, so that as few as possible are left over:
/// `keptBefore[i]` and `keptAfter[j]` say whether an item found its pair. False, with nothing paired, when more than
/// `mostChanges` items would be left over.
bool PairInOrder(std::span<const std::uint64_t> before, std::span<const std::uint64_t> after, int mostChanges,
                 std::vector<bool>& keptBefore, std::vector<bool>& keptAfter);

/// The side of the square tiles that damage is counted in.
inline constexpr int kDamageTile = 64;

/// Rectangles, none overlapping another, that together hold every changed box within a window of that size: each the
/// bounds of some of them, made of whole tiles of a grid whose rows start at the window's top edge, as a software
/// driver stores the window's rows, and cut at the window's edges. There are at most `mostRectangles`. Each box of
/// `unsplit` lies wholly within one rectangle or reaches none: the software driver draws a triangle that a clip cuts a
/// step differently beside the cut.
std::vector<PixelBox> DamagedRectangles(std::span<const PixelBox> changed, std::span<const PixelBox> unsplit,
                                        glm::ivec2 window, std::size_t mostRectangles);

}  // namespace engine
