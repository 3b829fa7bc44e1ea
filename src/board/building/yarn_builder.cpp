#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/obstacles/yarn.h"
#include "pieces/blast.h"

namespace {

/// The number of steps from a button to the next one along unbroken yarn, or -1.
int FindYarnPath(const MapBoardData& model, BoardPosition button, Side side) {
  for (int distance = 1;; ++distance) {
    const BoardPosition cell = blast::Towards(button, side, distance);
    if (!model.GetSlot(cell.x, cell.y) || !model.yarn[cell]) return -1;
    if (model.clothButton[cell] > 0) return distance;
  }
}

/// The cell's yarn, made now if the cell is free. None where another obstacle stands.
Ref<Yarn> YarnOn(Slot& cell) {
  if (cell.block) return cell.block.As<Yarn>();
  Entity& object = cell.AddItem("Yarn");
  object.name = fmt::format("Yarn_{}x{}", cell.x, cell.y);
  const Ref<Yarn> yarn = object.Get<Yarn>();
  yarn->PutOn(cell, IBlockType::Yarn);
  yarn->CreateClothButton(
      std::min(BoardManager::main->boardData->clothButton[cell.Position()], Yarn::kMostButtonLevels));
  return yarn;
}

/// The way out from one button. The button at the other end makes the way back.
void CreateYarnAndClothButton(BoardPosition button, Side side, int distance) {
  const BoardManager& board = *BoardManager::main;
  for (int step = 0; step < distance; ++step) {
    const Ref<Yarn> yarn = YarnOn(*board.GetSlot(blast::Towards(button, side, step)));
    if (!yarn) continue;
    yarn->CreateYarn(side);
    yarn->SetSideYarn(side, YarnOn(*board.GetSlot(blast::Towards(button, side, step + 1))));
  }
}

}  // namespace

void BoardManager::SetYarnBlocks() {
  for (const Ref<Slot>& cell : AllSlots()) {
    const BoardPosition at = cell->Position();
    if (boardData->clothButton[at] <= 0 || !boardData->yarn[at]) continue;
    for (const Side side : Utils::straightSides) CreateYarnAndClothButton(at, side, FindYarnPath(*boardData, at, side));
  }
}
