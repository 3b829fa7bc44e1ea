#pragma once

#include "play/game_main.h"

/// For as long as it lives the board is making a move of its own: it counts as busy, takes no play and drops nothing.
class BoardMotion {
 public:
  BoardMotion() {
    game->isPlaying = false;
    game->isLockDrop = true;
  }
  BoardMotion(const BoardMotion&) = delete;
  BoardMotion& operator=(const BoardMotion&) = delete;
  ~BoardMotion() {
    GameMain* live = game.Get();
    if (live == nullptr) return;
    live->isLockDrop = false;
    // A level can be won by an item that lands in the meantime.
    live->isPlaying = !live->isGameResult;
  }

 private:
  Ref<GameMain> game = GameMain::main;
  BusyHold hold{&GameMain::animate};
};
