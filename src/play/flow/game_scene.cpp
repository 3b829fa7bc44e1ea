/*
 * Readies the scene for a level and hands it to GameMain. The playing pool is set up first, then
 * the background is chosen, and the level starts last. A level refused with a LevelError is logged
 * and leads back to the home scene.
 */
#include "play/flow/game_scene.h"

#include "board/model/map_data.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/decor_blur_image_manager.h"
#include "core/util/game_pools.h"
#include "engine/scene/spawn_pool.h"
#include "engine/ui/image.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr Graphic::Gradient kRoomlessBackground{.top = Rgb(0x93c4c8), .bottom = Rgb(0xc99a78)};

// Waits out a scene load that is still running before it asks for the next one.
Routine ReturnHome() {
  co_await Until([] { return !LoadSceneUtility::IsLoading(); });
  LoadSceneUtility::LoadSceneClosingPopups(LoadSceneUtility::HomeDesignSceneName);
}

}  // namespace

void GameScene::Start() {
  Entity::Instantiate(GamePools::kGamePlaying, TemplateGamePlayingPool).Get<SpawnPool>()->SetUp();

  RawImage& background = *GameMain::main->bgRenderer;
  if (DecorBlurImageManager::HasSourceTexture()) {
    background.texture = DecorBlurImageManager::ApplyBlur(*blurMaterial);
  } else {
    background.gradient = kRoomlessBackground;
  }
  constexpr double kBrightness = Match3GameUI::kBackgroundBrightness;
  // Applies to the blurred room and to the gradient alike.
  background.color = {kBrightness, kBrightness, kBrightness, 1};

  if (customLevel) return GameMain::main->StartProto(customLevel);
  try {
    GameMain::main->StartProto(MapData::main ? MapData::main->gid : 1);
  } catch (const LevelError& refusal) {
    Log::Error("Cannot play {}", refusal.what());
    StartRoutine(ReturnHome());
  }
}
