/*
 * Looks at the screen anew on each call of Act and does one thing about it, so it can take over
 * anywhere and needs no plan. The screens are asked from front to back: service sheets, loading,
 * level tutorial, popups, and then the level or the home. A helper that answers true claims the
 * turn for its screen, even when there was nothing to tap yet. Little is kept between calls: the
 * counters, the flag for having no levels left, and the booster that was waiting during the last
 * move.
 */
#include "playtest/driver/journey_player.h"

#include "board/model/map_data.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "decor/design/variant_element_ui_view.h"
#include "decor/hud/room_scroll_page_view.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_data.h"
#include "engine/scene/scenes.h"
#include "engine/ui/paged_list.h"
#include "play/boosters/booster.h"
#include "playtest/driver/home_player.h"
#include "playtest/driver/tutorial_player.h"
#include "services/local/sheets.h"

namespace {

constexpr double kGlanceSeconds = 0.4;  // Longer than any view takes to come or go.

bool IsShown(std::string_view name) { return !Driver::FindNamed(name).empty(); }

bool CanAfford(const Decor::DesignItemData& item) {
  const PlayerData& record = GameDriver::Record();
  const Currency price = item.costToUnlock;
  // An item that is already paid for needs no money, only a look to be chosen. Gem prices are held
  // against the gems and all others against the coins.
  return item.paid || price.value <= (price.type == CurrencyType::Gem ? record.gemCount : record.cointCount);
}

// Levels count from 1, so with 50 levels a record at 50 can still play and one at 51 has won them
// all.
bool HasLevelToPlay() { return GameDriver::Record().match3Data.level <= MapData::LevelCount(); }

/// The first that is unfinished, or the last.
int RoomToWorkOn() {
  // With 2 of 5 rooms completed this is 3; with all 5 completed the cap keeps it at 5.
  return std::min(WatchedGame::RoomsCompleted() + 1, static_cast<int>(GameHub::Instance().roomDataTable->data.size()));
}

bool IsOutOfLives() {
  Stamina lives = GameDriver::Record().stamina;  // A copy, since asking changes it.
  return !lives.Available();
}

}  // namespace

void JourneyPlayer::Act() {
  // The order matters, since the first that answers true keeps the rest from running. While a
  // scene loads, nothing is tapped at all.
  const bool isCovered = AnswerSheet() || LoadSceneUtility::IsLoading() || FollowLevelTutorial() || AnswerPopup();
  if (!isCovered) {
    if (WatchedGame::IsInLevel()) {
      PlayLevel();
    } else if (WatchedGame::IsAtHome()) {
      ActAtHome();
    } else {
      TapFirst({"main/accept", "pulse/play"});
    }
  }
  // Time passes even when nothing was done, so that a caller's loop always moves the game on.
  game.Run(kGlanceSeconds);
}

// The names stand in order of preference. Several objects may share a name, so each is tried until
// a tap lands.
bool JourneyPlayer::TapFirst(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    for (const Entity* object : Driver::FindNamed(name)) {
      if (game.Tap(*object)) return true;
    }
  }
  return false;
}

bool JourneyPlayer::AnswerSheet() {
  if (!services::local::Sheets::Current().IsShowing()) return false;
  TapFirst({"consent_form/main/accept", "store_sheet/main/cancel", "house_ad/poster/continue"});
  return true;
}

bool JourneyPlayer::FollowLevelTutorial() {
  if (!IsTutorialRunning()) return false;
  // Only steps that were really followed are counted, but a running tutorial claims the turn
  // either way.
  if (FollowTutorialStep(game)) ++tutorialSteps;
  return true;
}

bool JourneyPlayer::AnswerPopup() {
  using enum PopupType;
  const PopupType type = GameDriver::TopPopupType();
  if (type == None) return false;
  // The first two pass by themselves; a tap on them would skip what the player came to see.
  if (type == PopupGameMessageStart || type == PopupGameComplete || !GameDriver::TopPopup()->entity.ActiveSelf()) {
    return true;
  }
  // Without a level or a life to play with, the start popup is handled like any other and closed.
  if (type == PopupGameStart && HasLevelToPlay() && !IsOutOfLives()) {
    // A head-start tutorial needs a moment to begin.
    game.Run(1);
    // Asked again because the tutorial may have begun during that second; the next turn then
    // follows it.
    if (!IsTutorialRunning()) TapFirst({"ButtonPlay"});
  } else if (!TapFirst({"collect", "continue", "resume", "close"})) {
    game.Tap(Vec2{2, 2});
  }
  return true;
}

bool JourneyPlayer::MakeMove() {
  // IsInLevel has to come first, because IsPlayersTurn reads the level's GameMain and may only be
  // asked while there is one.
  if (!WatchedGame::IsInLevel() || !LevelDriver::IsPlayersTurn()) return false;
  const std::optional<Gesture> gesture = mover.Choose();
  if (gesture) game.Drag(LevelDriver::CellPoint(gesture->from), LevelDriver::CellPoint(gesture->to), 2);
  return gesture.has_value();
}

void JourneyPlayer::PlayLevel() {
  const std::vector<Ref<Booster>> boosters = Scenes::FindAll<Booster>();
  const auto selected = std::ranges::find_if(boosters, [](const Ref<Booster>& booster) { return booster->onSelect; });
  Booster* waiting = selected != boosters.end() ? selected->Get() : nullptr;
  // A booster that waits for its target takes the press of a move, and the hammer refuses some cells, such as a
  // saw's. One that still waits after a move has been refused is put away by a press on its button, since the back
  // key leaves the hammer where it is.
  if (waiting != nullptr && waiting == std::exchange(refusingBooster, nullptr).Get()) {
    game.Tap(waiting->entity);
    return;
  }
  if (MakeMove()) {
    refusingBooster = waiting;
    return;
  }
  // Reached only when no move could be made. A waiting booster is then given up after five seconds
  // without progress.
  if (game.SecondsWithoutProgress() > 5 && waiting != nullptr) game.PressKey(Key::Back);
}

bool JourneyPlayer::FollowStory() {
  if (HomePlayer::IsTalking()) {
    game.Tap(Screen::Size() / 2.0);
    return true;
  }
  if (IsShown("room_tutorial/guide") && HomePlayer(game).FollowHint()) ++tutorialSteps;
  // Asked after the hint was followed, so a tutorial that ended with that tap no longer claims the
  // turn.
  return HomePlayer::IsTutorialShown();
}

bool JourneyPlayer::ChooseVariant() {
  if (!HomePlayer::IsPickerOpen()) return false;
  auto owned = Scenes::FindAll<VariantElementUIView>();
  // A variant that shows a price tag is not owned yet. Leaving those out keeps the player from
  // spending anything in the picker.
  std::erase_if(owned, [](const auto& variant) { return variant->costTag->ActiveSelf(); });
  if (owned.empty() || !game.Tap(owned[taste.Range(0, static_cast<int>(owned.size()))]->entity)) return true;
  game.Run(kGlanceSeconds);
  TapFirst({"picker/apply"});
  return true;
}

bool JourneyPlayer::ChooseRoom() {
  const auto page = Scenes::Find<Decor::RoomScrollPageView>();
  if (!page) return false;
  const int shown = page->scroll->CurrentPage() + 1;
  if (shown == RoomToWorkOn()) {
    TapFirst({"room_page/enter"});
  } else {
    // Goes one page at a time towards the room: from page 2 with room 4 as the goal it taps page
    // 3, and from page 5 it taps page 4.
    TapFirst({fmt::format("page{}/room", shown + (shown < RoomToWorkOn() ? 1 : -1))});
  }
  return true;
}

void JourneyPlayer::ActAtHome() {
  if (FollowStory() || ChooseVariant() || ChooseRoom() || TapFirst({"edit_mode/done"})) return;

  for (const std::string& id : HomePlayer::OfferedIds()) {
    // Items that cost too much or whose icon is out of reach are passed over, and the first one
    // that opens ends the turn.
    if (!CanAfford(*HomePlayer::Item(id).primaryData) || !TapFirst({"items/" + id + "/icon"})) continue;
    game.Run(kGlanceSeconds);
    if (TapFirst({"price_bubble"})) game.RunUntil(HomePlayer::IsPickerOpen, 2);
    return;
  }
  if (IsShown("price_bubble")) return game.Tap(Vec2{2, 2});

  // A dialogue, a tutorial or the icons may be just about to come.
  const auto isInterrupted = [] { return !HomePlayer::IsHudShown(); };
  const std::vector<std::string> offered = HomePlayer::OfferedIds();
  if (isInterrupted()) return;
  game.Run(2);
  // The home counts as quiet only if the play button stayed in reach and the same icons are on
  // offer two seconds later. Without this wait the player could leave just before a new item is
  // offered.
  if (isInterrupted() || HomePlayer::OfferedIds() != offered) return;

  // The right room comes before levels and lives, as items are bought in the current room only.
  if (GameDriver::Record().homeDesignData.currentRoomId != RoomToWorkOn()) {
    TapFirst({"hud/rooms"});
  } else if (!HasLevelToPlay()) {
    hasRunOutOfLevels = true;
    game.NoteProgress();
  } else if (IsOutOfLives()) {
    WaitForLife();
  } else {
    TapFirst({"hud/play"});
  }
}

void JourneyPlayer::WaitForLife() {
  ++livesWaitedFor;
  game.GetEngine().SetPaused(true);
  // The clock leaps by the time that one life takes to refill, instead of running through it frame
  // by frame. The engine is paused around the leap and then resumed.
  Clock::Jump(std::chrono::seconds(Stamina::StaminaFillDuration));
  game.GetEngine().SetPaused(false);
}
