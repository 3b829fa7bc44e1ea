/*
 * Shows the week's ladder and pays today's gift, single or doubled. Show chooses between the claim
 * page and a countdown to local midnight. Both ways of claiming end in Receive, which marks the
 * day as claimed and advances the ladder before the reward is granted.
 */
#include "meta/daily/popup_daily_bonus.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/ui/countdown_label.h"
#include "meta/daily/daily_rules.h"
#include "meta/rewards/popup_reward.h"

void UIDailyBonusPack::SetDay(int day) { CustomLocalization::Show(*dayText, CustomLocalization::TextOf("day", day)); }

void PopupDailyBonus::Show() {
  const bool available = DailyBonusUtility::Available();
  claimPage->SetActive(available);
  waitPage->SetActive(!available);
  if (!available) nextRewardTime->Run(SecondsToLocalMidnight(), {this, [this] { CloseInternal(); }});
  int day = 0;
  for (const Ref<UIDailyBonusPack>& slot : dailyBonusUIPack) {
    slot->ShowStep(day, DailyBonusUtility::GetCurrentDay());
    // The increment comes after ShowStep, which counts from 0, and gives SetDay its count from 1.
    slot->SetDay(++day);
  }
  ScaleIn();
}

void PopupDailyBonus::Claim() {
  if (IsBusy() || !DailyBonusUtility::Available()) return;
  Receive(1);
  Analytics::LogEvent("daily_bonus", {{"claim_reward", "true"}});
  Analytics::LogDesignEvent("daily_bonus");
}

void PopupDailyBonus::ClaimDoubled() {
  if (!DailyBonusUtility::Available()) return;
  // The callback captures nothing and Receive is static, so the payment does not need the popup.
  WatchAd({"daily_bonus", "watch_ads", "daily_bonus_adsX2", "rewarded_daily_bonus_x2"}, [] { Receive(2); });
}

void PopupDailyBonus::CloseButtonPress() {
  // The page shown matters as well: if an ad loads during the countdown, the button still just
  // closes.
  if (claimPage->ActiveSelf() && DailyBonusUtility::Available()) {
    Claim();
  } else {
    CloseInternal();
  }
}

void PopupDailyBonus::Receive(int multiplier) {
  // Read before the ladder advances, as the prizes and the seventh day's event belong to the day
  // being claimed.
  const int day = DailyBonusUtility::GetCurrentDay();
  std::vector<PurchaseRewardItem> prizes = DailyBonusUtility::PrizesOf(day);
  for (PurchaseRewardItem& prize : prizes) prize.Amount *= multiplier;
  DailyBonusUtility::SaveLastReceiveTimeAsPresent();
  DailyBonusUtility::IncreaseCurrentDay();
  if (day == DailyBonusUtility::kDayCount - 1) {
    Analytics::LogToBothOnce(PlayerData::current->tempData.push_retention_day7, "Feature_selected_retention_day7");
  }
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  PopupReward::Grant(prizes, {.spacing = {2, 2}});
}
