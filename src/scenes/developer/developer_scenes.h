#pragma once

#include "core/prelude.h"

void RegisterDeveloperScenes();
/// A column of buttons on the left edge, one for each developer scene.
void AddDeveloperSceneButtons(Entity& screen);
