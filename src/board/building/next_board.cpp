// A road level with several boards builds the next one beyond the exit gate and slides over to it.

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "engine/draw/camera.h"
#include "play/game_main.h"

namespace {

constexpr double kPauseBeforeLeaving = 0.75;
constexpr double kSlideTime = 1;

}  // namespace

Routine BoardManager::GoNextMapOrClear() {
  if (++CurrentMapIndex < MapData::main->SubMapCount()) co_await MoveNextMap();
}

Routine BoardManager::MoveNextMap() {
  const Ref<GameMain> game = GameMain::main;
  // A level that is won stays on its board; one that is out of moves goes on when the player buys more.
  do {
    co_await game->WaitForIdle();
  } while (game->isGameResult || game->IsGameSuccess(true));

  const BusyHold hold(&GameMain::animate);
  game->IsMovingNextMap = true;
  co_await Seconds(kPauseBeforeLeaving);

  const Side exit = GetGateDirection(boardData->gateExitX, boardData->gateExitY);
  for (const Ref<Slot>& cell : AllSlots()) RetireSlot(*cell);
  // The frame and the gates stay with the old cells.
  oldSlotGroup = std::exchange(slotGroup, nullptr);
  BoardOutlineGroup = objFerrowGateEnter = objFerrowGateExit = objFerrowGateExitArrow = nullptr;
  game->SetBestMovesNull();
  ++MapData::main->currentBoardDataIndex;
  MapData::main->currentLineDataIndex = 0;
  CreateBoard();
  GameMain::ActiveNumberChocolate(1);

  // The old board and the view step back together, which cannot be seen, so every board lies at the same place.
  const Vec2 way = SideStep(exit) * Vec2(width + 1, height + 1);
  Entity& view = Camera::Main()->entity;
  const Vec2 home = view.Position();
  oldSlotGroup->SetPosition(oldSlotGroup->Position() - way);
  tween::Move(view.SetPosition(home - way), home, kSlideTime);
  co_await Seconds(kSlideTime);

  Discard(*std::exchange(oldSlotGroup, nullptr));
  game->IsMovingNextMap = false;
}
