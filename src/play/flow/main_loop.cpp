#include "board/board_manager.h"
#include "play/game_main.h"

namespace {

/// Ends once the turn has been over for more than a tenth of a second. The main loop waits for this all the time while
/// the board rests, so unlike `Utils::WaitFor` it allocates nothing.
Waiting TurnSettled(const GameMain& game) {
  return Until([&game, calm = 0.0]() mutable {
    calm = game.CanINextTurn() ? calm + Time::UnscaledDelta() : 0;
    return calm > 0.1;
  });
}

/// Notices changes that come with no board event, as when a lock falls away a while after its hit.
class BoardWatch {
 public:
  bool HasChanged() {
    const MapBoardData& board = *BoardManager::main->boardData;
    const bool changed = chips != board.chips || blocks != board.blocks;
    chips = board.chips;
    blocks = board.blocks;
    return changed;
  }

 private:
  Grid<int> chips;
  Grid<IBlockType> blocks;
};

}  // namespace

Routine GameMain::GamePlaySession() {
  SetUpGoals();
  for (BoardWatch watch;; co_await NextFrame()) {
    while (!isPlaying) co_await NextFrame();
    while (!CanIWait() || !completeBombCandyFactory) co_await NextFrame();

    if (IsGameSuccess(true)) {
      while (!IsGameSuccess(false)) co_await NextFrame();
      ResultGameWin();
      co_return;
    }
    if (moveCount <= 0 && isTurnResultEnd) {
      ResultGameLose(GameFailResultReason::MissionFailed);
      waitContinue = true;
      while (waitContinue) co_await NextFrame();
    }

    while (!CanINextTurn()) co_await NextFrame();
    if (isGameResult) continue;
    co_await TurnSettled(*this);
    while (!CanMoveBoard()) co_await NextFrame();

    if (watch.HasChanged()) {
      SetBestMovesNull();
      --shuffleOrder;
    }
    // A board that is won, out of moves or about to be left needs no shuffle, and must not be lost for want of one.
    const bool needsMove = moveCount > 0 && !isConnectedFerrow && !IsGameSuccess(true);
    if (isPlaying && needsMove && shuffleOrder < eventCount) co_await Shuffle(false);
    co_await TurnSettled(*this);
  }
}
