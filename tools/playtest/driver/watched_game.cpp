/*
 * Hooks into the frames of a game run to tally levels and popups, to notice progress and to audit
 * boards that have come to rest. After an engine step the current standing is compared with the
 * last one; a difference resets the clock that tells whether the game is stuck.
 */
#include "playtest/driver/watched_game.h"

#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/popup_system.h"
#include "decor/rooms/room_data.h"
#include "engine/scene/scenes.h"
#include "playtest/driver/board_audit.h"
#include "playtest/driver/level_driver.h"

WatchedGame::WatchedGame(DriverOptions options) : GameDriver(std::move(options)) {
  // Observe comes before the callback so that afterFrame sees tallies that include this frame. The
  // lambda holds this, so the object must stay where it is.
  runFrame = [this](Engine& running) {
    running.Step();
    Observe();
    if (afterFrame) afterFrame();
  };
}

bool WatchedGame::IsAtHome() { return Scenes::ActiveName() == LoadSceneUtility::HomeDesignSceneName; }

bool WatchedGame::IsInLevel() { return GameMain::main && !LoadSceneUtility::IsLoading(); }

int WatchedGame::ItemsBought() {
  std::size_t count = 0;
  for (const auto& room : Record().homeDesignData.unlockedRoomData) count += room.boughtItemData.size();
  return static_cast<int>(count);
}

// Stops at the first unfinished room: with rooms 1 and 3 complete but not 2, the answer is 1.
int WatchedGame::RoomsCompleted() {
  int count = 0;
  for (const RoomData& room : GameHub::Instance().roomDataTable->data) {
    const Decor::UnlockedRoomData* record = Record().homeDesignData.GetUnlockedRoomData(count + 1);
    if (record == nullptr || std::ssize(record->boughtItemData) < room.maxItemCount) break;
    ++count;
  }
  return count;
}

void WatchedGame::Observe() {
  if (PlayerData::current == nullptr) return;
  const Standing now{.isLoading = LoadSceneUtility::IsLoading(),
                     .level = Record().match3Data.level,
                     .movesLeft = GameMain::main ? GameMain::main->MoveCount() : 0,
                     .itemsBought = ItemsBought()};
  // The new standing is stored even as the old one is compared, so a change counts once.
  if (std::exchange(standing, now) != now) NoteProgress();

  // Nothing here clears currentLevel, so another level is counted only once the reference to the
  // previous one tests false.
  if (GameMain::main && !currentLevel) {
    currentLevel = GameMain::main;
    ++levelsStarted;
  }
  if (const auto popup = TopPopup(); popup && popup->entity.ActiveSelf()) popupsSeen.insert(NameOf(popup->type));
  AuditRestingBoard();
}

void WatchedGame::AuditRestingBoard() {
  constexpr int kRestingFrames = 45;  // An obstacle may still be breaking as the player's turn begins.
  const bool rests = IsInLevel() && LevelDriver::IsPlayersTurn() && GameMain::main->IsCompletedThrowCollectItem();
  framesAtRest = rests ? framesAtRest + 1 : 0;
  // Equality rather than a lower bound gives one audit per rest, on its 45th frame; a fault is not
  // reported again until the rest has been broken.
  if (framesAtRest != kRestingFrames) return;
  if (const std::string fault = AuditBoard(); !fault.empty()) {
    Failures::Report(fmt::format("level {}, frame {}: {}", Record().match3Data.level, Frames(), fault));
  }
}

bool WatchedGame::IsStuck() const { return SecondsWithoutProgress() >= LevelDriver::kStuckSeconds; }

std::string WatchedGame::Describe() {
  std::string text = fmt::format("scene={} level={} lives={}", Scenes::ActiveName(), Record().match3Data.level,
                                 Record().stamina.count);
  if (LoadSceneUtility::IsLoading()) text += " loading";
  for (const char* cover : {"consent_form", "store_sheet", "house_ad", "level_tutorial", "room_tutorial", "dialogue",
                            "price_bubble", "picker", "edit_mode", "room_page"}) {
    if (!FindNamed(cover).empty()) text += fmt::format(" {}", cover);
  }
  if (GameMain::main) return text + " " + LevelDriver::Describe();
  for (const PopupType popup : Popup::PopupSystem::Instance().OpenTypes()) text += fmt::format(" {}", NameOf(popup));
  return text;
}
