/*
 * Ends a level that is won, lost or left, and leads the player on through popups. A win is booked
 * first, then the festival runs and comes back through PopupOpenWin to the piggy bank and win
 * popups. A loss opens an offer of moves: DoGameContinue puts the level back in play, while a
 * refusal charges the loss. Both results share isGameResult, which makes a second result do
 * nothing until it is cleared again.
 */
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/analytics/analytics.h"
#include "core/analytics/app_event_manager.h"
#include "core/audio/audio_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/boot/remote_config.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/flow/level_milestones.h"
#include "play/flow/level_popups.h"
#include "play/flow/sweet_festival.h"
#include "play/flow/thrown_bonus_coin.h"
#include "play/game_main.h"
#include "play/hud/camera_target_delegate.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"
#include "play/popups/popup_game_win.h"

namespace {

constexpr std::array kBonusDoublingLevels{11, 76, 101, 151};
constexpr int kSkippedFestivalCoins = 300;

// Each threshold that is reached builds on the sum before it. With a base of 10, level 80 passes
// 11 and 76: (10 + 80) * 2 = 180, then (180 + 80) * 2 = 520.
int BonusCoinsOfLevel(int level) {
  int coins = RemoteConfig::currentBonusCoin;
  for (const int threshold : kBonusDoublingLevels) {
    if (level >= threshold) coins = (coins + level) * 2;
  }
  return coins;
}

}  // namespace

void GameMain::EndPlay() {
  isPlaying = false;
  isGameResult = true;
}

void GameMain::ResultGameWin() {
  if (isGameResult) return;
  CancelBooster();
  EndPlay();
  // Has to come before the level is raised, or the bonus would be that of the next level.
  currentBonusCoin = BonusCoinsOfLevel(PlayerData::current->match3Data.level);

  // The win is in the record from here on, so that quitting during the celebration does not lose it.
  ++PlayerData::current->match3Data.level;
  PlayerData::current->AddGem(PopupGameWin::kBonusGems);
  PayBonusCoins();

  DoStartSweetFestival();
  Analytics::LogToBoth(fmt::format("winlvl_{}", MapData::main->gid));
}

void GameMain::PayBonusCoins() {
  // Pays only what is not paid yet, as the exchange returns the old paid sum and stores the new
  // one. With 180 paid, a total of 230 adds 50, and a second call with the same total adds 0.
  PlayerData::current->AddCoin(currentBonusCoin - std::exchange(paidBonusCoin, currentBonusCoin));
  SerializeEventHandler::SaveData();
}

void GameMain::DoStartSweetFestival() {
  Analytics::Guarded("ProcessSweetFestival", [this] { festival->Begin(); });
}

void GameMain::SkipFestival() {
  // Read before Abort, which clears the flag. Without it, a skip outside the festival would open
  // the win popups.
  const bool wasPlaying = festival->IsPlaying();
  festival->Abort();
  if (!wasPlaying) return;
  // With 7 moves in remainMoveCount this is 7 * 10 + 300 = 370.
  currentBonusCoin = remainMoveCount * ThrownBonusCoin::kValue + kSkippedFestivalCoins;
  isPlaying = false;
  PopupOpenWin();
}

void GameMain::AddBonusCoin(int add) {
  // Changes the total and its display only. The record gets the coins with the next PayBonusCoins.
  currentBonusCoin += add;
  Match3GameUI::Instance()->progressInfoView->UpdateBonusCoin(currentBonusCoin, true);
}

void GameMain::PopupOpenWin() {
  outOfGame = true;
  OpenClearPopup();
}

void GameMain::OpenClearPopup() {
  GlobalEventObserver::InvokeFinishLevelEvent(true, remainMoveCount);
  ReportLevelMilestone();
  // Adds the coins that came in after ResultGameWin made its payment.
  PayBonusCoins();
  // Stays in force through the popups that follow, until the CloseEvent of the win popup lifts it.
  Sounds::SetEffectsOff(true);
  Sounds::StopMusic();
  GameHub::BuildCurrentLevel();
  Match3GameUI::Instance()->OnFestivalEnd();
  gameCameraTargetDelegate->FadeOut(0.5).OnComplete(this, [this] { ShowPopupPiggyBank(); });
}

void GameMain::ShowPopupPiggyBank() {
  // Both ways end at the win popup: at once without a bank, otherwise when the bank's popup has
  // been hidden.
  if (!PiggyBankUtility::Available()) return ShowPopupWin();
  AudioManager::Play_SFX(AudioClipId::PiggyBankCollect);
  OpenLevelPopup(PopupType::PopupPiggyBankCollect)->PostAnimateHideEvent = {this, [this] { ShowPopupWin(); }};
}

void GameMain::ShowPopupWin() {
  AudioManager::Play_SFX(AudioClipId::GameWin);
  const Ref<PopupGameWin> popup = OpenLevelPopup(PopupType::PopupGameWin).As<PopupGameWin>();
  Popup::PopupSystem::Instance().SetBackBlockerPressedEventOfCurrentPopup(
      {popup, [popup] { popup->OnPressContinue(); }});
  popup->SetBonusCoin(currentBonusCoin);
  popup->CloseEvent = {this, [] {
                         Sounds::StopEffects();
                         Sounds::SetEffectsOff(false);
                       }};
}

void GameMain::ResultGameLose(GameFailResultReason reason) {
  if (isGameResult) return;
  CancelBooster();
  EndPlay();
  PopupFiveMoveMore(reason);
  const std::string event = fmt::format("preloselvl_{}", MapData::main->gid);
  Analytics::LogToBoth(event);
  Log::Info("{}", event);
}

void GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
  // Marks the level as lost but resumable; DoGameContinue acts only while a reason is set.
  failReason = reason;
  Sounds::StopMusic();
  AudioManager::Play_SFX(AudioClipId::GameFail);
  const Ref<Popup::PopupBase> popup = OpenLevelPopup(PopupType::PopupGameLose);
  // The event must carry the number of moves as an int, since any_cast throws on another type.
  popup->AcceptEvent = {this, [](const std::any& moves) {
                          Match3GameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove,
                                                                             std::any_cast<int>(moves));
                        }};
  // The life is taken on refusal and not at the loss itself, so a player who accepts the offer
  // keeps it.
  popup->DenyEvent = {this, [](const std::any&) {
                        ChargeLostLevel();
                        OpenLevelPopup(PopupType::PopupGameStart);
                      }};
}

void GameMain::DoGameContinue() {
  // Moves also arrive at a level's start and from dug-up blocks, even in the bonus phase. Only a lost level resumes.
  if (failReason == GameFailResultReason::None) return;
  failReason = GameFailResultReason::None;
  PlayGameBGM();
  // Clearing waitContinue releases the loop in GamePlaySession, and clearing isGameResult lets the
  // resumed level be won or lost again.
  waitContinue = isGameResult = false;
  isPlaying = true;
}

void GameMain::CancelBooster() { Match3GameUI::Instance()->UpdateTextBoosterCount(); }

void GameMain::ForceQuitProgress() {
  EndPlay();
  Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
  StopAllRoutines();
  // The festival keeps its own routine handle and coins, so it is stopped by itself. This and the
  // stop above come before the board is removed, as the routines work on its cells.
  festival->Abort();
  BoardManager::main->RemoveBoard();
}

void GameMain::ProcessGameQuit() { ForceQuitProgress(); }

void GameMain::OnEventExitYes() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  // Exit and retry tear the level down alike and are told apart by this mark: -1 here, 1 for a
  // retry.
  AppEventManager::m_TempBox.didPlayerQuit = -1;
  ProcessGameQuit();
}

void GameMain::OnEventGameRetry() {
  AppEventManager::m_TempBox.didPlayerQuit = 1;
  ProcessGameQuit();
}

// Gives the click only; the level is left in OnEventExitYes.
void GameMain::OnPressButtonExit() { SoundSFX::Play(SFXIndex::ButtonClick); }
