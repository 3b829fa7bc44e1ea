#pragma once

#include "core/prelude.h"

/// "HomeDesignScene": the current room under its HUD.
void BuildHomeScene(Entity& root);
