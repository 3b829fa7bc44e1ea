#include <algorithm>
#include <bitset>

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "play/game_main.h"

namespace {

bool TakesMilk(const Slot* cell) { return cell != nullptr && !cell->IsExistRockCandy() && !cell->isRailRoad; }

/// Milk flows round a corner only past a cell that it has already entered.
bool FlowsTowards(const Slot& cell, Side side) {
  const auto isFilling = [&](Side beside) { return cell[beside] && cell[beside]->isFillSweet; };
  return cell[side] && (!Utils::IsDiagonalSide(side) || isFilling(Utils::SideVertical(side)) ||
                        isFilling(Utils::SideHorizontal(side)));
}

/// Starts filling every open cell beside a full one. True when the milk has nowhere left to go.
bool CheckRemainSlotHaveToFillMilk() {
  bool complete = true;
  for (const BoardPosition position : kBoardCells) {
    Slot* cell = BoardManager::main->GetSlot(position);
    if (!TakesMilk(cell) || cell->IsFilledSweet) continue;
    const auto feeds = [&](Side side) { return FlowsTowards(*cell, side) && (*cell)[side]->IsFilledSweet; };
    if (std::ranges::any_of(Utils::allSides, feeds)) cell->FillMilk();
    if (std::ranges::any_of(Utils::straightSides, feeds)) complete = false;
  }
  return complete;
}

/// One frame's walk along the road, which also carries the milk a little further and frees whoever it reaches.
class RoadSearch {
 public:
  /// The road leads to the exit, and nobody is left to rescue.
  bool Connects() {
    const MapBoardData& data = *board.boardData;
    return CheckFerrow(board.GetSlot(data.gateEnterX, data.gateEnterY)) || RemainCheckFerrow();
  }

 private:
  static std::size_t IndexOf(const Slot& cell) { return static_cast<std::size_t>(cell.x * kBoardHeight + cell.y); }

  bool CheckFerrow(Slot* cell) {
    if (!GameMain::main->isPlaying || cell == nullptr || isChecked[IndexOf(*cell)]) return false;
    isChecked.set(IndexOf(*cell));
    if (!TakesMilk(cell)) return false;

    cell->FillMilk();
    if (cell->block) cell->block->Rescue();

    const auto leadsOn = [&](Side side) { return FlowsTowards(*cell, side) && CheckFerrow((*cell)[side]); };
    if (cell->IsEnableContinuousDiagonalFill() && std::ranges::any_of(Utils::allSides, leadsOn)) return true;

    if (!board.boardData->IsExitPosition(cell->x, cell->y)) return false;
    GameMain::main->isConnectedOnlyFerrow = true;
    return board.remainRescueFriendInBoard == 0;
  }

  /// Milk that a moving region has carried away from the entrance flows on from where it is.
  bool RemainCheckFerrow() {
    return std::ranges::any_of(kBoardCells, [&](BoardPosition position) {
      Slot* cell = board.GetSlot(position);
      return cell != nullptr && cell->IsFilledSweet && CheckFerrow(cell);
    });
  }

  BoardManager& board = *BoardManager::main;
  std::bitset<kBoardCellCount> isChecked;
};

}  // namespace

Routine GameMain::FerrowRoutine() {
  for (co_await Seconds(0.6);; co_await NextFrame()) {
    if (isConnectedFerrow && isTurnResultEnd) co_await waitConnectedFerrow();
    if (!isConnectedFerrow && RoadSearch().Connects()) isConnectedFerrow = true;
    CheckRemainSlotHaveToFillMilk();
  }
}

Routine GameMain::waitConnectedFerrow() {
  co_await WaitForIdle();
  while (!CheckRemainSlotHaveToFillMilk() || !IsCompletedThrowCollectItem() || !completeBombCandyFactory) {
    co_await NextFrame();
  }
  if (!isConnectedFerrow) co_return;
  co_await BoardManager::main->GoNextMapOrClear();
  isConnectedFerrow = isConnectedOnlyFerrow = false;
}
