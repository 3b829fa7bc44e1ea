#include "play/flow/game_scene.h"

#include "board/model/map_data.h"
#include "engine/scene/spawn_pool.h"
#include "engine/ui/image.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

void GameScene::Start() {
  Entity::Instantiate("GamePlaying", TemplateGamePlayingPool).Get<SpawnPool>()->SetUp();

  RawImage& background = *GameMain::main->bgRenderer;
  background.texture = DecorBlurImageManager::ApplyBlur(*blurMaterial);
  constexpr double kBrightness = Match3GameUI::kBackgroundBrightness;
  background.color = {kBrightness, kBrightness, kBrightness, 1};

  if (customLevel) {
    GameMain::main->StartProto(customLevel);
  } else {
    GameMain::main->StartProto(MapData::main ? MapData::main->gid : 1);
  }
}
