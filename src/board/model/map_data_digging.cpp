/*
 * Lays the boards after the first into one large grid per cell property and tells which of its
 * cells enters the board as the level scrolls. InitForDiggingMode sets the size, copies the boards
 * and marks the blanks. The stacking, the entry edge and the line lookup all depend on
 * diggingScrollDirection, so a change after the set-up would leave the grids in the wrong order.
 */
#include <algorithm>

#include "board/model/map_data.h"

namespace {

// Stacks one grid of every board after the first into `stacked`, the second board nearest to the entry edge.
template <typename T>
void Stack(const MapData& level, Grid<T> MapBoardData::*grid, Grid<T>& stacked) {
  // The size must be set by now, since DigCellOf yields cells up to widthDig and heightDig.
  stacked = Grid<T>(level.widthDig, level.heightDig);
  for (int k = 1; k < level.SubMapCount(); ++k) {
    const MapBoardData& board = *level.listBoardData[static_cast<std::size_t>(k)];
    for (const BoardPosition cell : kBoardCells) stacked[level.DigCellOf(k, cell)] = (board.*grid)[cell];
  }
}

}  // namespace

void MapData::SetWidthDigAndHeightDig() {
  const BoardPosition step = GetDiggingDirectionXYDelta();
  // A direction other than the four has no step and leaves both sizes as they were.
  if (step == BoardPosition()) return;
  const int stackedBoards = std::max(SubMapCount() - 1, 0);
  // Only the scrolling axis grows. Three boards dug upwards give one board's width and two boards'
  // height.
  widthDig = MaxWidth * (step.x != 0 ? stackedBoards : 1);
  heightDig = MaxHeight * (step.y != 0 ? stackedBoards : 1);
}

void MapData::InitForDiggingMode() {
  SetWidthDigAndHeightDig();
  Stack(*this, &MapBoardData::blocks, blocksDig);
  Stack(*this, &MapBoardData::chips, chipsDig);
  Stack(*this, &MapBoardData::tunnel, tunnelDig);
  Stack(*this, &MapBoardData::dropDirection, dropDirectionDig);
  Stack(*this, &MapBoardData::dropLock, dropLockDig);
  Stack(*this, &MapBoardData::rockCandyTile, rockCandyTileDig);
  Stack(*this, &MapBoardData::powerUps, powerUpsDig);
  Stack(*this, &MapBoardData::param1, param1Dig);
  Stack(*this, &MapBoardData::param2, param2Dig);

  // Must follow the stacking of `blocks`, which would overwrite these marks.
  for (int k = 1; k < SubMapCount(); ++k) {
    const MapBoardData& board = *listBoardData[static_cast<std::size_t>(k)];
    for (const BoardPosition cell : kBoardCells) {
      if (!board.slots[cell]) blocksDig[DigCellOf(k, cell)] = IBlockType::DiggingBlank;
    }
  }
}

BoardPosition MapData::DigCellOf(int boardIndex, BoardPosition cell) const {
  const BoardPosition step = GetDiggingDirectionXYDelta();
  // With a positive step lines are taken from the far end of the grid, so the boards are laid in
  // reverse: of three boards, board 1 gets place 1 and board 2 place 0. With a negative step board
  // 1 gets place 0.
  const int place = step.x + step.y > 0 ? SubMapCount() - 1 - boardIndex : boardIndex - 1;
  if (step.x != 0) return {cell.x + MaxWidth * place, cell.y};
  return {cell.x, cell.y + MaxHeight * place};
}

bool MapData::DigCheckLastLine(int x, int y) const {
  switch (diggingScrollDirection) {
    case kDigUp: return y == 0;
    case kDigDown: return y == MaxHeight - 1;
    case kDigRight: return x == 0;
    case kDigLeft: return x == MaxWidth - 1;
    default: return false;
  }
}

BoardPosition MapData::GetDiggingDirectionXYDelta() const {
  switch (diggingScrollDirection) {
    case kDigUp: return {0, 1};
    case kDigDown: return {0, -1};
    case kDigRight: return {1, 0};
    case kDigLeft: return {-1, 0};
    default: return {};
  }
}

// The index must already count the line being brought in. At 1, kDigUp gives row heightDig - 1 and
// kDigDown row 0; at 0 both would lie outside the grid.
BoardPosition MapData::TransformXYConsiderCurrentLineDataIndex(int x, int y) const {
  switch (diggingScrollDirection) {
    case kDigUp: return {x, heightDig - currentLineDataIndex};
    case kDigDown: return {x, currentLineDataIndex - 1};
    case kDigRight: return {widthDig - currentLineDataIndex, y};
    case kDigLeft: return {currentLineDataIndex - 1, y};
    default: return {x, y};
  }
}
