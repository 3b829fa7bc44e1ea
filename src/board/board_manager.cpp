/*
 * Looks up cells and what is on them through GetSlot, so a position without a cell gives an empty
 * reference or is left out of the list.
 */
#include "board/board_manager.h"

// Compares the coordinates that each cell carries, not the index it is stored under, and stops at
// the first match.
Ref<Slot> BoardManager::GetSlotFromSlotPosition(int x, int y) const {
  for (const BoardPosition position : kBoardCells) {
    const Ref<Slot> cell = GetSlot(position);
    if (cell && cell->x == x && cell->y == y) return cell;
  }
  return {};
}

Ref<BlockInterface> BoardManager::GetBlock(int x, int y) const {
  const Slot* cell = GetSlot(x, y);
  return cell != nullptr ? cell->block : Ref<BlockInterface>();
}

Ref<Chip> BoardManager::GetChip(int x, int y) const {
  const Slot* cell = GetSlot(x, y);
  return cell != nullptr ? cell->GetChip() : Ref<Chip>();
}

std::vector<Ref<Slot>> BoardManager::AllSlots() const {
  std::vector<Ref<Slot>> cells;
  cells.reserve(kBoardCellCount);
  for (const BoardPosition position : kBoardCells) {
    if (const Ref<Slot> cell = GetSlot(position)) cells.push_back(cell);
  }
  return cells;
}

Vec2 BoardManager::GetSlotPosition(int x, int y) const {
  const Vec2 local = LocalSlotPosition(x, y);
  // Without a slot group there is no transform to apply, so the local position is returned.
  return slotGroup ? slotGroup->ToWorld().Apply(local) : local;
}
