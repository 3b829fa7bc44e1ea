/*
 * Applies changes to the player's balances and hands out rewards. A bundle is split into its
 * items, and each item goes to a balance, the lives or a booster count. Coins and gems are added
 * with saturation, and a gem change also feeds the earnings milestone and an event.
 */
#include "core/player/player_data.h"

#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/util/utils.h"

namespace {
constexpr int kEarnedGemMilestone = 800;
}

PlayerData*& PlayerData::current = RunStatic<PlayerData*>(nullptr);

std::filesystem::path PlayerData::GetFilePath() { return App::DataFolder() / playerDataFileName; }

void PlayerData::AddCoin(int count) { cointCount = Utils::SaturatingAdd(cointCount, count); }

void PlayerData::AddGem(int count) {
  gemCount = Utils::SaturatingAdd(gemCount, count);
  // Spending lowers the balance but not the earned total. From zero, gaining 500, spending 200 and
  // gaining 300 leaves 600 gems, yet reaches the milestone of 800.
  if (count > 0) {
    tempData.earnedGemCount = Utils::SaturatingAdd(tempData.earnedGemCount, count);
    if (tempData.earnedGemCount >= kEarnedGemMilestone) {
      Analytics::LogToBothOnce(tempData.push_earnedGemCount_event, "Feature_selected_earn_gem_800");
    }
  }
  // Raised after the balance has changed, and carries the change, not the new balance.
  GlobalEventObserver::InvokeChangeGemEvent(count);
}

void PlayerData::GiveReward(const PurchaseRewardData& reward) {
  // Only ever switched on, so a later bundle without it does not bring the ads back.
  if (reward.DisableAds) noAds = true;
  for (const PurchaseRewardItem& item : reward.RewardItems) GiveReward(item);
}

void PlayerData::GiveReward(const PurchaseRewardItem& item) {
  using Match3::BoosterType;
  using Match3::HeadStartBoosterType;
  // There is no default, so a compiler that checks enum switches can point out a new `RewardType`;
  // without a case it would grant nothing.
  switch (item.Type) {
    case RewardType::CurrencyCoin: return AddCoin(item.Amount);
    case RewardType::CurrencyGem: return AddGem(item.Amount);
    case RewardType::CurrencyStamina: return AddStamina(item.Amount);
    case RewardType::CurrencyStaminaInf: return stamina.AddInfinity(item.Amount);
    case RewardType::StartBoosterMove: return match3Data.AddHeadStartBooster(HeadStartBoosterType::Move, item.Amount);
    case RewardType::StartBoosterRocket:
      return match3Data.AddHeadStartBooster(HeadStartBoosterType::Rocket, item.Amount);
    case RewardType::StartBoosterBomb: return match3Data.AddHeadStartBooster(HeadStartBoosterType::Bomb, item.Amount);
    case RewardType::IngameBoosterHammer: return match3Data.AddIngameBooster(BoosterType::Hammer, item.Amount);
    case RewardType::IngameBoosterVRocket: return match3Data.AddIngameBooster(BoosterType::VBomb, item.Amount);
    case RewardType::IngameBoosterHRocket: return match3Data.AddIngameBooster(BoosterType::HBomb, item.Amount);
    case RewardType::IngameBoosterCandyPack: return match3Data.AddIngameBooster(BoosterType::CandyPack, item.Amount);
    case RewardType::IngameBoosterShuffle: return match3Data.AddIngameBooster(BoosterType::Shuffle, item.Amount);
  }
}
