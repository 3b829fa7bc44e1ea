/*
 * Brings a booted game into a level and tells when its board is at rest. The constructor gets
 * consent and the loaded tables out of the way, each way of loading ends in the one that takes a
 * finished map, and moves are drags between the screen points of two cells. Rest is judged from
 * the counters and flags of GameMain, frame by frame, and the same fields explain a level that is
 * stuck. Everything that reads the board or GameMain needs a loaded level.
 */
#include "playtest/driver/level_driver.h"

#include <limits>
#include <stdexcept>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "decor/game_decor_controller.h"
#include "engine/app/key_value_store.h"
#include "engine/draw/camera.h"
#include "engine/scene/scenes.h"
#include "play/flow/game_scene.h"
#include "play/input/control_assistant.h"
#include "playtest/driver/home_player.h"
#include "services/local/local_services.h"

namespace {

/// Long enough for the main loop to notice a result, and for whatever a rest of one frame only interrupts.
constexpr int kCalmFrames = 10;

}  // namespace

LevelDriver::LevelDriver(DriverOptions options) : GameDriver(std::move(options)) {
  // The base class has already booted to the start screen, so the consent has to be stored before
  // PassConsent goes on from there. InitGame then loads the tables that levels are built from.
  KeyValueStore::SetInt(services::local::kConsentKey, 1);
  PassConsent();
  InitGame();
}

LevelDriver::LevelDriver(const TextLevel& level, DriverOptions options) : LevelDriver(std::move(options)) {
  Start(level);
}

void LevelDriver::VisitHome() {
  // The division drops the remainder, so of 9 items 4 are bought.
  ReachHome([](PlayerData& record) { HomePlayer::Furnish(record, 1, HomePlayer::ItemCountOf(1) / 2); });
  Decor::GameDecorController::PrepareBgTexture();
  Step();
}

void LevelDriver::Load(int level) {
  PlayerData::current->match3Data.level = level;
  Load(std::make_shared<MapData>(level));
}

void LevelDriver::Load(std::shared_ptr<MapData> level) {
  Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
  Scenes::Load(LoadSceneUtility::Match3SceneName);
  Step();
  // The map and the head starts have to be set between the two steps. The first step brings in the
  // new scene, so that there is a GameScene to find, and the second builds the board from what it
  // was given.
  Scenes::Find<GameScene>()->customLevel = std::move(level);
  Game().headstartBooster = headStarts;
  Step();
}

void LevelDriver::Load(const TextLevel& level) {
  Load(level.ToModel());
  // Comes after loading, because it writes to the GameMain of the level that is now running.
  if (!level.shuffles) NeverShuffle();
}

// Half of the largest int is out of reach for play, yet leaves room to count up from it without
// overflow.
void LevelDriver::NeverShuffle() { Game().shuffleOrder = std::numeric_limits<int>::max() / 2; }

void LevelDriver::Start(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows) {
  Start(std::make_shared<MapData>(levelRow, boardRows));
}

Vec2 LevelDriver::CellPoint(BoardPosition cell) {
  // The answer holds for the camera as it stands now, so ask again for each gesture and do not
  // keep the point.
  return Camera::Main()->WorldToScreen(BoardManager::main->GetSlotPosition(cell.x, cell.y));
}

void LevelDriver::Swipe(BoardPosition from, BoardPosition to) { Drag(CellPoint(from), CellPoint(to), 1); }

void LevelDriver::Play(BoardPosition from, BoardPosition to) {
  Swipe(from, to);
  Settle();
}

bool LevelDriver::IsPlayersTurn() {
  const GameMain& game = *GameMain::main;
  // The opening camera move and the first filling of the board are checked apart from what the
  // input code accepts.
  return ControlAssistant::AcceptsSwap() && !game.doingStartCameraTween && !game.isFirstBoardSetting;
}

void LevelDriver::Settle() {
  if (!TrySettle()) throw std::runtime_error("the level is stuck: " + Describe());
}

bool LevelDriver::TrySettle() {
  int calm = 0;
  return RunUntil(
      [&] {
        // A single busy frame sets the count back to 0, so a short gap between two cascades does
        // not pass for rest. It takes 11 quiet checks in a row, while a result ends the wait at
        // once.
        calm = IsPlayersTurn() && Game().IsCompletedThrowCollectItem() ? calm + 1 : 0;
        return calm > kCalmFrames || Game().isGameResult;
      },
      kStuckSeconds);
}

std::string LevelDriver::Describe() {
  GameMain& game = Game();
  // Each sign is written so that zero means rest, which is why flags that are true at rest appear
  // negated. With gravity at 2 and canSwap false the text holds "gravity=2 !canSwap=1". A new
  // counter or flag that can hold up the board belongs here too.
  const std::pair<const char*, int> signs[] = {
      {"animate", game.animate},
      {"matching", game.matching},
      {"gravity", game.gravity},
      {"rolling", game.rolling},
      {"fillingMilkEffectCount", game.fillingMilkEffectCount},
      {"throwingMoveEffectCount", game.throwingMoveEffectCount},
      {"throwingCollectItemCount", game.throwingCollectItemCount},
      {"SpewingCandyFactoryCount", game.SpewingCandyFactoryCount},
      {"!isPlaying", !game.isPlaying},
      {"!canSwap", !game.canSwap},
      {"!isTurnResultEnd", !game.isTurnResultEnd},
      {"!completeBombCandyFactory", !game.completeBombCandyFactory},
      {"!isFirstJellyComplete", !Slot::isFirstJellyComplete},
      {"isLockDrop", game.isLockDrop},
      {"isJustGenerateChip", game.isJustGenerateChip},
      {"isGameResult", game.isGameResult},
      {"isTutorial", game.isTutorial},
      {"isConnectedFerrow", game.isConnectedFerrow},
      {"canBombCandyFactory", game.canBombCandyFactory},
      {"isFirstBoardSetting", game.isFirstBoardSetting},
      {"doingStartCameraTween", game.doingStartCameraTween},
      {"allGoalsClaimed", game.IsGameSuccess(true)},
  };
  std::string text = fmt::format("moves={}", game.MoveCount());
  for (const auto& [name, value] : signs) {
    if (value != 0) text += fmt::format(" {}={}", name, value);
  }
  for (const PopupType popup : Popup::PopupSystem::Instance().OpenTypes()) {
    text += fmt::format(" {}", NameOf(popup));
  }
  return text + ReadBoard();
}
