#pragma once

#include "core/prelude.h"

class GameHub;

constexpr const char* kBootSceneName = "BootScene";
constexpr const char* kStartBackdrop = "backdrops/start";

/// The first scene: the services that live for the whole run, and the start screen.
void BuildBootScene(Entity& root);

// Its parts, each built on the object it is given.

/// Runs before the hub loads the player record.
void FillHubTables(GameHub& hub);
void BuildPopupLayer(Entity& root);
void BuildTutorialOverlay(Entity& root);
void BuildLoadingScreen(Entity& root);
void BuildServiceSheets(Entity& root);
void BuildStartScreen(Entity& root);
