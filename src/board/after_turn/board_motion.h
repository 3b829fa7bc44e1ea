#pragma once

#include "board/after_turn/board_hold.h"

/// For as long as it lives the board is making a move of its own: it counts as busy, takes no play and drops nothing.
class BoardMotion {
  BoardHold still;
  BusyHold busy{&GameMain::animate};
};
