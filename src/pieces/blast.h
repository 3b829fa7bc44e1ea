#pragma once

#include "board/model/board_position.h"
#include "core/util/side.h"

class Slot;

/// What the blasts of specials, combinations and rolls share.
namespace blast {

/// What a blast carries from cell to cell.
struct Source {
  int colorId = -1;
  int subId = -1;
  bool paintsJelly = false;
};

constexpr BoardPosition Towards(BoardPosition from, Side side, int steps = 1) {
  return {from.x + Utils::SideOffsetX(side) * steps, from.y + Utils::SideOffsetY(side) * steps};
}

/// The side on which a row or column's blast strikes first.
constexpr Side FirstSide(bool horizontal) { return horizontal ? Side::Left : Side::Top; }
/// The number of cells along the line through `side`.
int LineLength(Side side);

bool HasJelly(BoardPosition cell);
/// Hits a cell and its piece. False for a position off the board.
bool Hit(BoardPosition cell, const Source& source, Side crushDir = Side::Null);
/// The same, for a blast that takes up the jelly it meets and spreads it onwards.
void HitAndSpread(BoardPosition cell, Source& source, Side crushDir = Side::Null);
/// Hits only the obstacle and the layers of a cell.
void HitUnderPiece(BoardPosition cell);

void ShakeCamera(double seconds, double strength);

}  // namespace blast
