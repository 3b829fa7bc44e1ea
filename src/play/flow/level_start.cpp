/*
 * Takes a level from its data to the point where the player can swap. StartProto sets up the
 * board, starts the session's routines and shows a banner. When the banner has gone, the first
 * board pass runs, extra moves are thrown in, and then the head-start pieces are placed and the
 * tutorial starts. The steps share the level through MapData::main, and canSwap is off from the
 * banner's end until the pieces are placed.
 */
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/analytics/analytics.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/boot/remote_config.h"
#include "core/player/booster_types.h"
#include "core/util/execute_utility.h"
#include "pieces/animation/animation_controller.h"
#include "pieces/chip.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/flow/level_milestones.h"
#include "play/flow/level_popups.h"
#include "play/flow/sweet_festival.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"
#include "play/tutorial/tutorial_controller.h"

namespace {

constexpr int kHeadStartMoves = 3;

bool IsChosen(const GameMain& game, Match3::HeadStartBoosterType booster) {
  return game.headstartBooster.at(static_cast<std::size_t>(booster)) > 0;
}

}  // namespace

void GameMain::StartProto(int level) { StartProto(std::make_shared<MapData>(level)); }

void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
  AppTempData::watch_ads_reward_3moves_count = 0;
  festival->MakeCoins(bonusCoinTemplate);
  ReportLevelMilestone();
  Analytics::LogToBoth(fmt::format("level_{}", mapData->gid));

  played = true;
  // Set before the board and the session start, since later steps such as FirstBoardPass read the
  // level from here.
  MapData::main = mapData;
  // A map object may be handed in again, so both indices go back to the first entry.
  mapData->currentBoardDataIndex = mapData->currentLineDataIndex = 0;
  AppEventManager::m_TempBox.InitGamePlay();
  BoardManager::main->StartBoard();
  StartSession(mapData->target);
  AudioManager::instance->CrossOut(2, true);

  Match3GameUI::Instance()->Reset(moveCount, mapData->collectBlocks, mapData->gid);
  Match3GameUI::Instance()->Hide(false);

  Sounds::StopMusic(0);
  ExecuteUtility::ExecuteAfterSeconds(this, 1.5, PlayGameBGM);

  doingStartCameraTween = true;
  Entity& cells = *BoardManager::main->slotGroup;
  // Read before the cells shrink to 0.7, because the tween has to end at this scale.
  const Vec2 fullScale = cells.LocalScale();
  tween::Scale(cells.SetLocalScale(0.7), fullScale, 0.8).SetDelay(0.5).OnComplete(this, [this] {
    doingStartCameraTween = false;
  });

  const Ref<Popup::PopupBase> banner = OpenLevelPopup(PopupType::PopupGameMessageStart, false);
  banner->PostAnimateHideEvent = {this, [this] { OnMessageStartCompleted(); }};
}

void GameMain::StartSession(GoalTarget sessionType) {
  // Ends the routines of an earlier session, so that two main loops do not run side by side.
  StopAllRoutines();
  if (sessionType != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;

  StartRoutine(GamePlaySession());
  if (sessionType == GoalTarget::Ferrow) StartRoutine(FerrowRoutine());
  StartRoutine(ShowingHintRoutine());
  StartRoutine(FindingSolutionsRoutine());

  SetBestMovesNull();
  AnimationController::Instance()->ProcessAnimation();
}

void GameMain::PlayGameBGM() { Sounds::PlayMusic({"LevelMusic1", "LevelMusic2"}); }

void GameMain::OnMessageStartCompleted() {
  ProcessAfterOnMessageStartCompleted();
  Match3GameUI::Instance()->UpdateTextBoosterCount();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
  canSwap = false;
  if (MapData::main->target == GoalTarget::Jelly) {
    BoardManager::main->GenerateJellyFirst();
    BoardManager::main->GenerateEmptyTile();
  }
  StartRoutine(FirstBoardPass());
  Match3GameUI::Instance()->Show(true);

  // The two sources add up: the ad reward and the chosen booster together give 6 moves, thrown as
  // one effect.
  const int extraMoves = (rewardMove3ByADStart ? kHeadStartMoves : 0) +
                         (IsChosen(*this, Match3::HeadStartBoosterType::Move) ? kHeadStartMoves : 0);
  if (extraMoves == 0) {
    StartHeadStartAndTutorial("ProcessAfterOnMessageStartCompleted2");
    return;
  }
  ExecuteUtility::ExecuteAfterSeconds(this, 0.35, [extraMoves] {
    // The flag is static and would outlive this level, so it is cleared once its moves are given
    // out.
    rewardMove3ByADStart = false;
    Match3GameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, extraMoves);
  });
  // Leaves 1.65 seconds after the throw above before pieces are placed or the tutorial begins.
  ExecuteUtility::ExecuteAfterSeconds(this, 2,
                                      [this] { StartHeadStartAndTutorial("ProcessAfterOnMessageStartCompleted1"); });
}

Routine GameMain::FirstBoardPass() {
  const bool isRoad = MapData::main->target == GoalTarget::Ferrow;
  // Holds the main loop, which waits for isPlaying, until the first pass of a road level is over.
  if (isRoad) isPlaying = false;
  co_await firstDyanmicBoard(isRoad ? 1 : 0);
  // The level may have ended during the pass, and play must not be switched on again then.
  if (isRoad && !isGameResult) isPlaying = true;
}

void GameMain::StartHeadStartAndTutorial(const char* step) {
  // The tutorial's overlay would lie over a menu, and keep the player from closing it.
  const auto isClear = [] { return !Popup::PopupSystem::Instance().IsShowingPopup(); };
  if (!isClear()) {
    // The call tests the condition anew, so a popup that opens in between only leads to another
    // wait.
    ExecuteUtility::ExecuteWithCondition(this, isClear, [this, step] { StartHeadStartAndTutorial(step); });
    return;
  }
  Analytics::Guarded(step, [this] {
    StartRoutine(PlaceHeadStartBooster());
    tutorialController->StartWithGID(MapData::main->gid);
  });
}

Routine GameMain::PlaceHeadStartBooster() {
  isBonusTime = true;
  canSwap = false;
  co_await Seconds(0.75);

  std::vector<Powerup> specials;
  // This line assigns the list and the next one appends to it, so their order matters. With both
  // boosters the list is ColorHBomb, ColorVBomb, SimpleBomb, SimpleBomb.
  if (IsChosen(*this, Match3::HeadStartBoosterType::Rocket)) specials = {Powerup::ColorHBomb, Powerup::ColorVBomb};
  if (IsChosen(*this, Match3::HeadStartBoosterType::Bomb)) specials.insert(specials.end(), 2, Powerup::SimpleBomb);

  // Ends when the specials or the cells run out. On a board with three plain cells, the fourth
  // special is dropped.
  for (auto special = specials.begin(); const Ref<Slot>& cell : ShuffledPlainCells()) {
    if (special == specials.end()) break;
    // The cells were listed before the waits of this loop, so one may have lost its plain piece
    // since.
    if (!HoldsPlainPiece(cell)) continue;
    BoardManager::main->AddPowerup(cell->x, cell->y, *special++);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    co_await Seconds(0.4);
  }
  // Reached with no booster chosen, too, so swapping comes on after the first wait in that case.
  canSwap = true;
}

void GameMain::SkipTutorial() {
  isPlaying = true;
  ProcessAfterOnMessageStartCompleted();
}
