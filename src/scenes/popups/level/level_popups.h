#pragma once

#include "core/prelude.h"

// The layouts of the popups before and after a level.

void BuildGameStartPopup(Entity& root);
void BuildGoalBanner(Entity& root);
void BuildOutOfMovesPopup(Entity& root);
void BuildGiveUpPopup(Entity& root);
void BuildLevelCompletePopup(Entity& root);
void BuildWinPopup(Entity& root);
