#pragma once

#include <array>
#include <cstddef>

/// One of the eight directions on the board. x grows to the right and y upwards.
enum class Side { Null, Top, Bottom, Right, Left, TopRight, TopLeft, BottomRight, BottomLeft };

/// One value for each side, `Side::Null` included.
template <typename T>
class SideMap {
 public:
  constexpr T& operator[](Side side) { return values.at(static_cast<std::size_t>(side)); }
  constexpr const T& operator[](Side side) const { return values.at(static_cast<std::size_t>(side)); }

 private:
  std::array<T, 9> values{};
};

namespace Utils {

/// Rules that visit neighbours depend on the order of these lists.
inline constexpr std::array allSides{Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                     Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
inline constexpr std::array straightSides{Side::Top, Side::Bottom, Side::Right, Side::Left};
inline constexpr std::array slantedSides{Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};

namespace detail {

struct SideTraits {
  int x;
  int y;
  Side mirror;
};

inline constexpr std::array<SideTraits, 9> kSideTraits{{
    {0, 0, Side::Null},
    {0, 1, Side::Bottom},
    {0, -1, Side::Top},
    {1, 0, Side::Left},
    {-1, 0, Side::Right},
    {1, 1, Side::BottomLeft},
    {-1, 1, Side::BottomRight},
    {1, -1, Side::TopLeft},
    {-1, -1, Side::TopRight},
}};

constexpr const SideTraits& TraitsOf(Side side) {
  const auto index = static_cast<std::size_t>(side);
  return kSideTraits[index < kSideTraits.size() ? index : 0];
}

}  // namespace detail

constexpr int SideOffsetX(Side side) { return detail::TraitsOf(side).x; }
constexpr int SideOffsetY(Side side) { return detail::TraitsOf(side).y; }
constexpr Side MirrorSide(Side side) { return detail::TraitsOf(side).mirror; }
constexpr bool IsDiagonalSide(Side side) { return SideOffsetX(side) != 0 && SideOffsetY(side) != 0; }

/// The left-or-right part of a side; `Null` when it has none.
constexpr Side SideHorizontal(Side side) {
  const int x = SideOffsetX(side);
  if (x == 0) return Side::Null;
  return x > 0 ? Side::Right : Side::Left;
}

/// The top-or-bottom part of a side; `Null` when it has none.
constexpr Side SideVertical(Side side) {
  const int y = SideOffsetY(side);
  if (y == 0) return Side::Null;
  return y > 0 ? Side::Top : Side::Bottom;
}

}  // namespace Utils
