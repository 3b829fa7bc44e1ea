#pragma once

#include "core/prelude.h"

/// Builds "Match3Scene", in which the level of `MapData::main` is played.
void BuildLevelScene(Entity& root);
