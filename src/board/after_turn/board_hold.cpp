/*
 * Counts overlapping holds on the game, so that only the end of the last one restores falling and
 * play.
 */
#include "board/after_turn/board_hold.h"

BoardHold::BoardHold() {
  ++game->boardHolds;
  game->isPlaying = false;
  game->isLockDrop = true;
}

BoardHold::~BoardHold() {
  GameMain* live = game.Get();
  if (live == nullptr || --live->boardHolds > 0) return;
  live->isLockDrop = false;
  live->isPlaying = !live->isGameResult;
}
