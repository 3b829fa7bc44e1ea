// After every move, and once when a level begins, the board makes its own moves, each when the one before has settled.

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "pieces/kinds/simple_chip.h"
#include "play/game_main.h"

// The opening pass. waitDynamicBoard lowers isTurnResultEnd and does not raise it again itself, so
// it is raised here once the pass is over.
Routine GameMain::firstDyanmicBoard(double delayTime) {
  isFirstBoardSetting = true;
  co_await NextFrame();
  co_await waitDynamicBoard(true, delayTime);
  isTurnResultEnd = true;
  isFirstBoardSetting = false;
}

Routine GameMain::waitDynamicBoard(bool firstMove, double delayTime) {
  while (!Slot::isFirstJellyComplete) co_await NextFrame();
  if (delayTime > 0) co_await Seconds(delayTime);
  isTurnResultEnd = false;

  // A paused turn uses up one count and skips all the moves below, but still reaches EventCounter.
  // With a count of 2, two calls do nothing else and the third one acts.
  if (!isGameResult && ObsPauseTurnCount > 0) {
    --ObsPauseTurnCount;
  } else if (!isGameResult) {
    if (!firstMove) co_await SimpleChip::ChangeChameleons();
    co_await waitDynamicBoardCommon(firstMove);
    if (!BoardManager::main->listPastryBag.empty()) co_await DoShotPastryBag();
    if (!BoardManager::main->listSlime.empty()) co_await DoBreedingSlime();
  }
  EventCounter();
}

Routine GameMain::waitDynamicBoardCommon(bool moveBoardForce) {
  while (!completeBombCandyFactory) co_await NextFrame();
  // Leaves before anything moves, and so also before SetBestMovesNull.
  if (isConnectedFerrow || isGameResult) co_return;
  co_await DoBombCandyFactory();

  const Ref<BoardManager> board = BoardManager::main;
  if (!moveBoardForce && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
  // Here the moving regions are scaled instead of moved. The pulses all start in the same loop,
  // and the last one started is the one waited for.
  if (moveBoardForce && onFirstAction) {
    RoutineHandle pulse;
    for (const auto& region : board->boardData->listMovingSlot) pulse = StartRoutine(DoScaleMovingBoard(region));
    co_await pulse;
  } else if (!board->boardData->listMovingSlot.empty()) {
    co_await DoMoveBoard(moveBoardForce);
  }
  if (!board->boardData->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
  if (!moveBoardForce && !board->listCrowBlock.empty()) co_await DoMoveCrow();
  // The matches that these moves brought about may have filled further factories.
  co_await DoBombCandyFactory();
  // Digging comes last, so its condition is tested on the board as the moves and factories above
  // have left it.
  if (!moveBoardForce && MapData::main->target == GoalTarget::Digging && CheckDiggingCondition()) {
    co_await board->ProcessDigMoveNextLine();
  }
  SetBestMovesNull();
}
