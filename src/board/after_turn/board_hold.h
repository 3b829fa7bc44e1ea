#pragma once

#include "play/game_main.h"

/// Shuts off input and falling for as long as it lives, also when its routine is stopped. Where holds overlap, play
/// goes on when the last has ended.
class BoardHold {
 public:
  BoardHold();
  BoardHold(const BoardHold&) = delete;
  BoardHold& operator=(const BoardHold&) = delete;
  ~BoardHold();

 private:
  Ref<GameMain> game = GameMain::main;
};
