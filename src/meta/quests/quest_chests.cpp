#include "meta/quests/quest_chests.h"

#include "core/ads/advertisement_manager.h"
#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "meta/quests/quest_pool.h"
#include "meta/quests/quest_utility.h"
#include "meta/rewards/popup_reward.h"

namespace QuestChests {
namespace {

constexpr std::array kFlags{&QuestData::unboxProgress1, &QuestData::unboxProgress2, &QuestData::unboxProgress3};
constexpr std::size_t kLastChest = 2;

bool& FlagOf(std::size_t chest) { return PlayerData::current->questData.*kFlags.at(chest); }

std::vector<PurchaseRewardItem> DrawPrizes(std::size_t chest) {
  using enum RewardType;
  const std::vector<PurchaseRewardItem> headStarts{
      {StartBoosterMove, 1}, {StartBoosterRocket, 1}, {StartBoosterBomb, 1}};
  const std::vector<PurchaseRewardItem> boosters{
      {IngameBoosterHammer, 1}, {IngameBoosterHRocket, 1}, {IngameBoosterVRocket, 1}, {IngameBoosterCandyPack, 1}};
  if (chest != kLastChest) return GetRandoms(chest == 0 ? headStarts : boosters, 1);
  std::vector<PurchaseRewardItem> prizes = GetRandoms(headStarts, 2);
  prizes.push_back({CurrencyStaminaInf, 900});
  return prizes;
}

void Grant(std::size_t chest) {
  if (std::exchange(FlagOf(chest), true)) return;
  AudioManager::Play_SFX(AudioClipId::Purchased);
  PopupReward::Grant(DrawPrizes(chest), {.spacing = {2, 2}});
}

}  // namespace

bool IsOpened(std::size_t chest) { return FlagOf(chest); }
bool CanOpen(std::size_t chest) {
  return !IsOpened(chest) && QuestUtility::CompletedCount() >= kQuestsNeeded.at(chest);
}

void Unbox(std::size_t chest) {
  if (!CanOpen(chest)) return;
  if (chest == kLastChest) {
    Grant(chest);
  } else {
    GameHub::Instance().Ads->ShowInterstitialIfDue({kNoOwner, [chest] { Grant(chest); }});
  }
}

}  // namespace QuestChests
