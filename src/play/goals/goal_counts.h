#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "board/model/board_enums.h"

/// One number for each kind of goal. `Null` and `Max` are no kinds and throw.
class GoalCounts {
 public:
  int& operator[](CollectBlockType type) { return counts.at(static_cast<std::size_t>(type)); }
  int operator[](CollectBlockType type) const { return counts.at(static_cast<std::size_t>(type)); }

  bool AllZero() const {
    return std::none_of(counts.begin(), counts.end(), [](int count) { return count > 0; });
  }
  std::span<const int> Values() const { return counts; }

 private:
  std::array<int, static_cast<std::size_t>(CollectBlockType::Max)> counts{};
};
