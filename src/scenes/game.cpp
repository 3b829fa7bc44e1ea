#include "scenes/game.h"

void StartGame() {}
