#pragma once

#include <optional>

#include "board/model/board_enums.h"

/// The match that runs through one cell.
struct Solution {
  int x = 0;
  int y = 0;
  int color = 0;
  int count = 0;      ///< Pieces in the runs that count, the cell's own included.
  int potential = 0;  ///< The sum of those pieces' potentials.

  /// Whether the horizontal and the vertical run are long enough to count.
  bool h = false;
  bool v = false;
  /// Pieces of the colour to the left, right, below and above.
  int negH = 0;
  int posH = 0;
  int negV = 0;
  int posV = 0;

  int itemBlock33Count = 0;  ///< 1 for a bent or crossed shape.
  int itemBlock41Count = 0;  ///< Lines of four.
  int itemBlock51Count = 0;  ///< Lines of five or more.

  /// The special piece that the match makes, or `None`. A line bomb lies across its line.
  ChipType Special() const;
};

/// A swap that does something: of a cell with its right or upper neighbour.
struct Move {
  int fromX = 0;
  int fromY = 0;
  int toX = 0;
  int toY = 0;
  int potencial = 0;                 ///< The sum over the matches it makes.
  std::optional<Solution> solution;  ///< The best of them; none when the two pieces combine.
};
