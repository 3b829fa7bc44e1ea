/*
 * Closes the border between two cells from both sides; a full wall then shuts two diagonal ways as
 * well.
 */
#include "board/cells/wall.h"

#include "board/board_manager.h"

namespace {

void Cut(const Ref<Slot>& cell, Side side) {
  if (cell) cell->SetWall(side);
}

}  // namespace

bool DropWall::CutStraightLink() {
  const BoardManager& board = *BoardManager::main;
  const Side across = h ? Side::Top : Side::Right;
  const Ref<Slot> own = board.GetSlot(x, y);
  const Ref<Slot> other = board.GetNearSlot(x, y, across);
  if (!own || !other) {
    entity.Destroy();
    return false;
  }
  other->SetWall(Utils::MirrorSide(across));
  own->SetWall(across);
  return true;
}

void Wall::Initialize() {
  if (!CutStraightLink()) return;
  const BoardManager& board = *BoardManager::main;
  // With `h` false at (3, 4), this cuts BottomRight of (3, 5) and then TopRight of (3, 3), both
  // leading to (4, 4).
  Cut(board.GetNearSlot(x, y, h ? Side::TopLeft : Side::Top), Side::BottomRight);
  Cut(board.GetNearSlot(x, y, h ? Side::TopRight : Side::Bottom), h ? Side::BottomLeft : Side::TopRight);
}
