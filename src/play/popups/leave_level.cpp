/*
 * Takes the player from a level to another scene, with an interstitial in between for players who
 * see them. LeaveLevelFor decides on the interstitial, and both ways end in LoadSceneInSilence,
 * which passes ClearTheStage along for the loader to call.
 */
#include "play/popups/leave_level.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/popup_system.h"
#include "engine/audio/sounds.h"
#include "pieces/animation/animation_controller.h"
#include "play/game_main.h"

namespace {

constexpr const char* kInterstitialEvent = "InterstitialAd";

void ClearTheStage() {
  StopGoalAnimations();
  Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
  Sounds::StopMusic(0);
}

}  // namespace

void StopGoalAnimations() {
  if (GameMain::main) AnimationController::Instance()->ClearAnimationQueueGoalAndStopAllRoutines();
}

void LoadSceneInSilence(const std::string& sceneName, Action<> postLoadAction) {
  LoadSceneUtility::LoadScene(sceneName, {kNoOwner, ClearTheStage}, std::move(postLoadAction));
}

void LeaveLevelFor(const std::string& sceneName, const std::string& occasion) {
  // The callbacks copy their strings, because they may run after this function has returned and a
  // reference would then dangle.
  const auto load = [sceneName] { LoadSceneInSilence(sceneName); };
  if (!AdvertisementManager::PlayerSeesInterstitials()) return load();

  const auto shown = [occasion] {
    Analytics::LogEvent(kInterstitialEvent, {{occasion, "True"}});
    Analytics::LogDesignEvent(kInterstitialEvent);
  };
  const auto failed = [occasion] { Analytics::LogEvent(kInterstitialEvent, {{occasion, "False"}}); };
  // Loading is handed over with the request instead of following it, so the scene does not change
  // under the interstitial.
  GameHub::Instance().Ads->ShowInterstitial({kNoOwner, load}, {kNoOwner, shown}, {kNoOwner, failed});
}
