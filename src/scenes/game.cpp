#include "scenes/game.h"

#include "core/boot/load_scene_utility.h"
#include "core/view_layers.h"
#include "engine/scene/scenes.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/level/level_scene.h"
#include "scenes/ui/layers.h"

namespace {

void BuildBareScene(Entity& root) { ui::AddCamera(root, view_layer::kWorld).clearColor = Rgb(0x8fcfc4); }

}  // namespace

void StartGame() {
  Scenes::Register(kBootSceneName, BuildBootScene);

  Scenes::Register(LoadSceneUtility::HomeDesignSceneName, BuildBareScene);

  Scenes::Register(LoadSceneUtility::Match3SceneName, BuildLevelScene);

  Scenes::Load(kBootSceneName);
}
