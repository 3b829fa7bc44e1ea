#pragma once

#include "core/prelude.h"

/// Registers the game's scenes with the running engine and asks for the first of them.
void StartGame();

/// Starts decoding the first screen's largest picture, so that it is ready when the window has opened.
void DecodeFirstScreen(Vec2 windowSize);
