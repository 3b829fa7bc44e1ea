#include "play/flow/game_scene.h"

#include "board/model/map_data.h"
#include "core/popup/decor_blur_image_manager.h"
#include "core/util/game_pools.h"
#include "engine/scene/spawn_pool.h"
#include "engine/ui/image.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

void GameScene::Start() {
  Entity::Instantiate(GamePools::kGamePlaying, TemplateGamePlayingPool).Get<SpawnPool>()->SetUp();

  RawImage& background = *GameMain::main->bgRenderer;
  if (DecorBlurImageManager::HasSourceTexture()) background.texture = DecorBlurImageManager::ApplyBlur(*blurMaterial);
  constexpr double kBrightness = Match3GameUI::kBackgroundBrightness;
  background.color = {kBrightness, kBrightness, kBrightness, 1};

  if (customLevel) {
    GameMain::main->StartProto(customLevel);
  } else {
    GameMain::main->StartProto(MapData::main ? MapData::main->gid : 1);
  }
}
