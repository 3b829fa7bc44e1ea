#pragma once

#include "core/prelude.h"

class BoardManager;
class GameMain;

namespace looks {

/// Gives a level scene all that is seen on its board. Under `root`, which must still be under construction, it puts
/// the pools of pieces and effects with the jewel skins, the `ContentAssistant` and the selection cursor.
void AddLevelTemplates(Entity& root, BoardManager& board, GameMain& game);

/// The template of the third pool, which the scene makes when it starts.
void BuildGamePlayingPool(Entity& root);

}  // namespace looks
