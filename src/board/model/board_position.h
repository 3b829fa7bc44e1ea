#pragma once

#include <compare>

/// A cell of the board: columns count from the left, rows from the bottom. Positions sort row by row.
struct BoardPosition {
  int y = 0;
  int x = 0;

  constexpr BoardPosition() = default;
  constexpr BoardPosition(int column, int row) : y(row), x(column) {}

  auto operator<=>(const BoardPosition&) const = default;
};
