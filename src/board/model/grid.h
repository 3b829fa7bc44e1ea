#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "board/model/board_position.h"

inline constexpr int kBoardWidth = 9;
inline constexpr int kBoardHeight = 9;
inline constexpr int kBoardCellCount = kBoardWidth * kBoardHeight;

constexpr bool IsInsideBoard(int x, int y) { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }

/// Every position of the board, column by column from the left and each column from the bottom.
inline constexpr auto kBoardCells = [] {
  std::array<BoardPosition, kBoardCellCount> cells;
  for (int i = 0; i < kBoardCellCount; ++i) {
    cells[static_cast<std::size_t>(i)] = BoardPosition(i / kBoardHeight, i % kBoardHeight);
  }
  return cells;
}();

/// One value for each cell, read as `grid(x, y)`. A cell outside the grid throws.
template <typename T>
class Grid {
 public:
  Grid() : Grid(T{}) {}
  explicit Grid(const T& value) : Grid(kBoardWidth, kBoardHeight, value) {}
  Grid(int columns, int rows, const T& value = {})
      : width(columns), height(rows), cells(static_cast<std::size_t>(columns * rows), Cell{value}) {}

  T& operator()(int x, int y) { return cells[IndexOf(x, y)].value; }
  const T& operator()(int x, int y) const { return cells[IndexOf(x, y)].value; }
  T& operator[](BoardPosition cell) { return (*this)(cell.x, cell.y); }
  const T& operator[](BoardPosition cell) const { return (*this)(cell.x, cell.y); }

  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  bool operator==(const Grid&) const = default;

 private:
  /// Wrapped so that a grid of bool hands out real references.
  struct Cell {
    T value;
    bool operator==(const Cell&) const = default;
  };

  std::size_t IndexOf(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("cell outside the grid");
    return static_cast<std::size_t>(x * height + y);
  }

  int width;
  int height;
  std::vector<Cell> cells;
};
