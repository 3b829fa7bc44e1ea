#pragma once

/// Registers the game's scenes with the running engine and asks for the first of them.
void StartGame();
