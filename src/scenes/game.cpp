/*
 * Ties scene names to the functions that build them and loads the first scene. The names must be
 * registered before the load asks for one of them. The developer scenes join only when
 * App::IsDeveloper() holds.
 */
#include "scenes/game.h"

#include "core/boot/load_scene_utility.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scenes.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/developer/developer_scenes.h"
#include "scenes/home/home_scene.h"
#include "scenes/level/level_scene.h"

void DecodeFirstScreen(Vec2 windowSize) { Sprite(kStartBackdrop).DecodeAhead(windowSize); }

void StartGame() {
  Scenes::Register(kBootSceneName, BuildBootScene);
  Scenes::Register(LoadSceneUtility::HomeDesignSceneName, BuildHomeScene);
  Scenes::Register(LoadSceneUtility::Match3SceneName, BuildLevelScene);
  if (App::IsDeveloper()) RegisterDeveloperScenes();

  Scenes::Load(kBootSceneName);
}
