/*
 * Pays one step of the gem ladder and animates the gems from that step's slot. The record changes
 * at once, while the slots are redrawn from the callback given to the gem counter. The popup
 * counts as busy while the gems are counting.
 */
#include "meta/daily/popup_free_gem_ads.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "meta/daily/daily_rules.h"
#include "meta/shop/gem_counter.h"

void PopupFreeGemAds::Start() {
  // Comes first, so the slots show the step being paid as current.
  RefreshSlots();
  if (autoReward) OnRewardSucessful();
}

bool PopupFreeGemAds::IsBusy() const { return TradePopup::IsBusy() || gems->IsCounting(); }

void PopupFreeGemAds::WatchAds() {
  WatchAd({"Free_gem_ads", "Rewarded_video_status", "Free_gem_ads", "rewarded_free_gems"},
          [this] { OnRewardSucessful(); });
}

void PopupFreeGemAds::OnRewardSucessful() {
  // Step and amount are read before the counter moves on: after the last step it wraps to 0, yet
  // the gems must still start from the seventh slot.
  const int step = FreeGemAdsUtility::GetRewardCounter();
  const int amount = FreeGemAdsUtility::GetCurrentRewardCount();
  if (step == FreeGemAdsUtility::kStepCount - 1) {
    Analytics::LogToBothOnce(PlayerData::current->tempData.push_freeGems7th_event,
                             "feature_selected_predict_ad_gem_end");
  }
  FreeGemAdsUtility::RewardCurrent();
  FreeGemAdsUtility::IncreaseFreeGemAdCounter();
  AudioManager::Play_SFX(AudioClipId::DailyBonus);
  const Vec2 source = freeGemAdRewards.at(static_cast<std::size_t>(step))->entity.Position();
  gems->CountUp({.source = source, .spawnRate = 3.0 * amount, .clinks = amount}, {this, [this] { RefreshSlots(); }});
}

void PopupFreeGemAds::RefreshSlots() {
  int step = 0;
  for (const Ref<UIFreeGemAdReward>& slot : freeGemAdRewards)
    slot->ShowStep(step++, FreeGemAdsUtility::GetRewardCounter());
}
