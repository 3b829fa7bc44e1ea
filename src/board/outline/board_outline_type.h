#pragma once

class MapBoardData;

/// The piece of the board's frame at one corner of the grid, named after where it lies on the frame.
enum class BoardOutlineType {
  Null = -1,
  LT,       ///< Inner corner: only the cell below right is missing.
  RoundLT,  ///< Outer corner: only the cell below right is there.
  RT,       ///< Inner corner: only the cell below left is missing.
  RoundRT,  ///< Outer corner: only the cell below left is there.
  LB,       ///< Inner corner: only the cell above right is missing.
  RoundLB,  ///< Outer corner: only the cell above right is there.
  RB,       ///< Inner corner: only the cell above left is missing.
  RoundRB,  ///< Outer corner: only the cell above left is there.
  HT,       ///< An edge with cells below it,
  HB,       ///< above it,
  VL,       ///< to its right,
  VR,       ///< or to its left.
  LT_RB,    ///< Cells above right and below left.
  RT_LB,    ///< Cells above left and below right.
  LT_Edge,  ///< The outer corners of a digging level.
  RT_Edge,
  LB_Edge,
  RB_Edge,
  Max,
};

/// The piece for the corner at the bottom left of cell (x, y).
BoardOutlineType OutlineTypeAt(const MapBoardData& board, int x, int y);
