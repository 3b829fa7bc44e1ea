/*
 * Chooses the frame piece for a grid corner by packing the presence of its four cells into a 4-bit
 * table index.
 */
#include "board/outline/board_outline_type.h"

#include <array>

#include "board/model/map_board_data.h"

BoardOutlineType OutlineTypeAt(const MapBoardData& board, int x, int y) {
  using enum BoardOutlineType;
  constexpr std::array kByCellsPresent{Null,    RoundRB, RoundLB, HB, RoundRT, VR, LT_RB, LT,
                                       RoundLT, RT_LB,   VL,      RT, HT,      LB, RB,    Null};
  // Above left and above right give 1 + 2 = 3, which is HB.
  const unsigned present = (board.GetSlot(x - 1, y) ? 1U : 0U) | (board.GetSlot(x, y) ? 2U : 0U) |
                           (board.GetSlot(x - 1, y - 1) ? 4U : 0U) | (board.GetSlot(x, y - 1) ? 8U : 0U);
  return kByCellsPresent.at(present);
}
