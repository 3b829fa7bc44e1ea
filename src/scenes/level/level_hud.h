#pragma once

#include "core/prelude.h"

/// Fills a canvas with the level's interface and puts its `Match3GameUI` on it.
void BuildLevelHud(Entity& canvas);
