/*
 * Stages the win popup, grants its ad offers and pays out its counters. Show brings the controls
 * in one after another; a rewarded ad withdraws both offers, and Continue runs PayOut, which sends
 * the pieces flying, raises CloseEvent and loads the home scene. Two flags gate the input:
 * canGetMore falls for good with the first reward or with Continue, while canPressContinue is
 * raised by AllowContinue and lowered by WithdrawOffers.
 */
#include "play/popups/popup_game_win.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/util/utils.h"
#include "engine/draw/renderer.h"
#include "play/popups/leave_level.h"
#include "play/popups/letterings.h"
#include "play/popups/win_payout.h"

namespace {

constexpr double kBigCoinSeconds = 0.75;
constexpr double kFadeSeconds = 0.5;
constexpr double kWithdrawSeconds = 0.2;
constexpr int kFlyingCoins = 5;

}  // namespace

void PopupGameWin::SetBonusCoin(int abonusCoinCount) {
  // The record already holds the pay, so the balance before it is worked out backwards: 340 coins
  // with 40 earned show as 300 and 40.
  coins->SetCounts(PlayerData::current->cointCount - abonusCoinCount, abonusCoinCount);
  gems->SetCounts(PlayerData::current->gemCount - kBonusGems, kBonusGems);
}

void PopupGameWin::Show() {
  PopupAnimationUtility::AnimateScale(*bigCoinTransform, Ease::OutBack, 0, 1, kBigCoinSeconds);
  tween::Rotate(bigCoinTransform->SetLocalRotation(15), 0, kBigCoinSeconds).SetEase(Ease::OutBack);
  victoryEffect->entity.SetActive(false);
  tween::Delay(*this, kBigCoinSeconds, [this] {
    victoryEffect->entity.SetActive(true);
    victoryEffect->Play();
  });

  coins->Enter(kBigCoinSeconds);
  gems->Enter(kBigCoinSeconds);
  FadeIn(*moreCoinButton, 0.95);
  FadeIn(*orText, 1.1);
  FadeIn(*moreGemButton, 1.25);
  tapHint->alpha = 0;
  continueCanvasGroup->interactable = false;
  // The delay and the fade add up, so Continue answers 4 seconds after Show, unless an ad's reward
  // allows it sooner.
  FadeIn(*continueCanvasGroup, 3.5).OnComplete(this, [this] { AllowContinue(); });
}

Tween PopupGameWin::FadeIn(CanvasGroup& control, double delay) {
  // An invisible control takes no pointer input while it waits; it does so again as its fade
  // starts.
  control.blocksPointer = false;
  return PopupAnimationUtility::AnimadeAlpha(control, Ease::OutQuad, 0, 1, kFadeSeconds, delay)
      .OnStart(control, [&control] { control.blocksPointer = true; });
}

void PopupGameWin::AllowContinue() {
  canPressContinue = continueCanvasGroup->interactable = continueCanvasGroup->blocksPointer = true;
  // While canGetMore still holds, the offers are on screen and the hint stays hidden.
  if (!canGetMore) tween::Fade(*tapHint, 1, kFadeSeconds);
}

void PopupGameWin::WithdrawOffers() {
  canGetMore = canPressContinue = continueCanvasGroup->interactable = false;
  for (CanvasGroup* control : {moreCoinButton, orText, moreGemButton, continueCanvasGroup, tapHint}) {
    // A fade still waiting for its delay must go first, or it would later bring the control back
    // and let it take the pointer again.
    tween::Kill(*control);
    tween::Fade(*control, 0, kWithdrawSeconds);
    control->blocksPointer = false;
  }
}

// Callers add the reward to the record before this, because it ends by saving.
void PopupGameWin::OnAdRewarded() {
  WithdrawOffers();
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  SerializeEventHandler::SaveData();
}

void PopupGameWin::GetMore50PercentCoin() {
  if (!canGetMore) return;
  constexpr AdEvents kEvents{"match3win_bonuscoin50", "status", "match3win_bonuscoin50",
                             "rewarded_match3win_bonuscoin50"};
  WatchAd(kEvents, [this] {
    // Half the bonus, rounded down: 45 coins give 22 more, and the label rises to 67.
    const int extra = coins->Bonus() / 2;
    PlayerData::current->AddCoin(extra);
    OnAdRewarded();
    // Continue comes back only after the number has counted up for a second, so the payout does
    // not count it down at the same time.
    coins->RaiseBonus(Utils::SaturatingAdd(coins->Bonus(), extra), 1).OnComplete(this, [this] { AllowContinue(); });
  });
}

void PopupGameWin::GetMoreGems() {
  if (!canGetMore) return;
  const auto rewarded = [this] {
    const int extra = Random::Range(2, 5);
    PlayerData::current->AddGem(extra);
    OnAdRewarded();
    gems->RaiseBonus(gems->Bonus() + extra, 0);
    AllowContinue();
    Analytics::LogEvent("rewarded_match3win_bonusgems");
  };
  GameHub::Instance().Ads->ShowRewardedVideo({this, rewarded});
}

void PopupGameWin::OnPressContinue() {
  if (!canPressContinue || IsBusy()) return;
  WithdrawOffers();
  StartRoutine(PayOut());
}

Routine PopupGameWin::PayOut() {
  // Coins send five pieces whatever the amount, while gems send one piece for each gem.
  coins->Pay(kFlyingCoins);
  gems->Pay(gems->Bonus());
  constexpr double kLaunching = WinPayout::kFlyingInterval * kFlyingCoins;
  co_await Seconds(kLaunching);
  // The fifth coin leaves at 0.8 seconds and lands at 1.8. The two waits come to 1 + 2.25 = 3.25
  // seconds, which leaves time to see the final balance.
  co_await Seconds(WinPayout::kFlyingTime + kLaunching + 0.25);

  CloseEvent();
  if (GameHub::Instance().Ads->IsInterstitialAdReady()) {
    LeaveLevelFor(LoadSceneUtility::HomeDesignSceneName, "win");
  } else {
    LoadSceneInSilence(LoadSceneUtility::HomeDesignSceneName);
  }
}
