/*
 * Sets up the popup that leads into a level and carries the choice of boosters across the scene
 * load. Both play buttons pass through MayStart and then Commit, which locks the popup and returns
 * the action that loads the level scene. That action holds a copy of the selection, and
 * ProcessBoosterCount spends it once the loaded level is playing. Until then a selected booster is
 * only marked, not deducted.
 */
#include "play/popups/popup_game_start.h"

#include "board/model/map_data.h"
#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "core/player/serialize_event_handler.h"
#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "decor/game_decor_controller.h"
#include "engine/audio/sounds.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "play/boosters/booster_utility.h"
#include "play/game_main.h"
#include "play/popups/goal_list.h"
#include "play/popups/head_start_booster_view.h"
#include "play/popups/leave_level.h"

using Match3::HeadStartBoosterType;
using Popup::CurrentPopupBehaviour;

namespace {

constexpr int kAdMovesMilestone = 5;

Match3::PlayerMatch3Data& Progress() { return PlayerData::current->match3Data; }
// With 100 levels, level 100 can still be played and level 101 is past the end.
bool IsPastTheLastLevel() { return Progress().level > MapData::LevelCount(); }

}  // namespace

void PopupGameStart::Awake() {
  TradePopup::Awake();
  CustomLocalization::Show(*TextLevel, fmt::format("{} {}", CustomLocalization::TextOf("level"), Progress().level));

  // The active scene alone decides between a first start and a retry; the labels, the interstitial
  // and what closing does follow from it.
  isRetryState = Scenes::ActiveName() == LoadSceneUtility::Match3SceneName;
  for (Text* label : {PlayButtonText, Play3MovesButtonText}) {
    CustomLocalization::Show(*label, CustomLocalization::TextOf(isRetryState ? "retry" : "level_start_play"));
  }

  comingSoonNote->SetActive(IsPastTheLastLevel());
  for (Entity* part : levelParts) part->SetActive(!IsPastTheLastLevel());
  if (!IsPastTheLastLevel()) goals->Fill(GoalList::Count::Needed);

  // A view's position in the array is also its HeadStartBoosterType value, so the two orders must
  // match.
  for (int index = 0; HeadStartBoosterView * view : headStartBoosterViews) {
    view->SetCount(Progress().GetHeadStartBoosterCount(static_cast<HeadStartBoosterType>(index)));
    // A booster opens at its unlock level, not after it: with an unlock level of 8, level 7
    // disables the view and level 8 does not. The index moves on here, so anything that needs the
    // current one belongs above.
    if (Progress().level < BoosterUtility::GetHeadStartUnlockLevel(index++)) view->Disable(disableMaterial);
  }
}

// A press means one of three things, tried in this order: a locked booster tells its unlock level,
// an owned one toggles its selection, and one with a count of zero is bought for gems. Buying adds
// one but does not select it; that takes another press. An index outside the arrays throws from
// at().
void PopupGameStart::OnBoosterPressed(int index) {
  const auto booster = static_cast<HeadStartBoosterType>(index);
  HeadStartBoosterView& view = *headStartBoosterViews.at(static_cast<std::size_t>(index));
  bool& selected = boosterSelected.at(static_cast<std::size_t>(index));

  if (!view.IsAvailable()) {
    AudioManager::Play_SFX(AudioClipId::ClickFailed);
    BoosterUtility::TellUnlockLevel(BoosterUtility::GetHeadStartUnlockLevel(index));
  } else if (Progress().GetHeadStartBoosterCount(booster) > 0) {
    selected = !selected;
    view.SetCount(Progress().GetHeadStartBoosterCount(booster));
    view.SetSelected(selected);
    if (selected) {
      SoundSFX::Play(SFXIndex::GameItemButtonClickHammer);
    } else {
      AudioManager::Play_SFX(AudioClipId::ClickFailed);
    }
  } else if (!IsBusy() && SpendGems(kBoosterGemCost, CurrentPopupBehaviour::HideTemporary)) {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    Progress().AddHeadStartBooster(booster, 1);
    view.SetCount(Progress().GetHeadStartBoosterCount(booster));
  }
}

bool PopupGameStart::MayStart() const {
  if (IsBusy()) return false;
  // The popup says so in place of its buttons.
  if (IsPastTheLastLevel()) return false;
  // Tested last, so that a busy popup or one past the last level never opens the stamina store.
  if (PlayerData::current->stamina.Available()) return true;
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupStaminaStore, CurrentPopupBehaviour::HideTemporary);
  return false;
}

Action<> PopupGameStart::Commit() {
  // From here IsBusy answers true, which blocks a second start and further booster purchases, and
  // Close no longer leads home.
  reloadMatch3Scene = true;
  canvasGroup->interactable = false;
  if (isRetryState) {
    StopGoalAnimations();
  } else {
    Decor::GameDecorController::PrepareBgTexture();
  }
  Model::Instance().UpdatePlayerHomeDesignData();

  // Neither lambda captures this: the selection is spent after the load, when the popup may have
  // gone with its scene.
  return {kNoOwner, [selected = boosterSelected] {
            LoadSceneInSilence(LoadSceneUtility::Match3SceneName,
                               {kNoOwner, [selected] { ProcessBoosterCount(selected); }});
          }};
}

void PopupGameStart::OnEventButtonGamePlay() {
  if (!MayStart()) return;
  const Action<> start = Commit();
  // Only a retry goes by way of an interstitial; a first start loads at once.
  if (isRetryState) {
    GameHub::Instance().Ads->ShowInterstitialIfDue(start);
  } else {
    start();
  }
}

void PopupGameStart::OnEventButtonGamePlay3Moves() {
  if (!MayStart()) return;
  // The commit sits inside the reward callback, so an ad that pays nothing leaves the level
  // unstarted and the boosters unspent.
  const auto rewarded = [this] {
    GameMain::rewardMove3ByADStart = true;
    Commit()();
    Analytics::LogEvent("rewarded_start_match3_3moves");
    // The counter is shared with the out-of-moves popup's ad, so four ads there and one here make
    // 5. Testing for equality keeps later ads from logging the milestone again.
    if (++PlayerData::current->tempData.extra3MovesRewardCount == kAdMovesMilestone) {
      Analytics::LogToBoth("Feature_selected_5_ads_3move");
    }
  };
  GameHub::Instance().Ads->ShowRewardedVideo({this, rewarded});
}

void PopupGameStart::ProcessBoosterCount(const Selection& selected) {
  // A level that was refused has no board to use them on.
  if (!GameMain::main || !GameMain::main->isPlaying) return;
  for (std::size_t index = 0; index < selected.size(); ++index) {
    // Unselected boosters are written as 0 too, so the level's array matches this selection
    // exactly.
    GameMain::main->headstartBooster.at(index) = selected[index] ? 1 : 0;
    if (!selected[index]) continue;
    Progress().AddHeadStartBooster(static_cast<HeadStartBoosterType>(index), -1);
    GlobalEventObserver::InvokeUseHeadStartBoosterEvent(static_cast<HeadStartBoosterType>(index));
  }
  // Saved once after the loop, with all the deductions in place.
  SerializeEventHandler::SaveData();
}

void PopupGameStart::Close(bool forceDestroying) {
  PopupUtility::ForceClosePopupLiteMessage();
  TerminateInternal(forceDestroying);
  // Only a retry popup that is dismissed for good goes on to load the home scene. A close that
  // does not destroy it, a popup outside the level scene and one that has committed to a reload
  // all stop here.
  if (!forceDestroying || !isRetryState || reloadMatch3Scene) return;

  StopGoalAnimations();
  Sounds::StopMusic();
  GameHub::Instance().Ads->ShowInterstitialIfDue(
      {kNoOwner, [] { LoadSceneInSilence(LoadSceneUtility::HomeDesignSceneName); }});
}
