#pragma once

#include <array>
#include <vector>

#include "core/player/reward.h"

// The free gifts of `PlayerData::current`.

double SecondsToLocalMidnight();

/// A ladder of seven gifts, one for each local day on which the player comes.
namespace DailyBonusUtility {
constexpr int kDayCount = 7;
/// Today's gift is unclaimed, and the ad that doubles it is loaded.
bool Available();
/// From 0.
int GetCurrentDay();
std::vector<PurchaseRewardItem> PrizesOf(int day);
void SaveLastReceiveTimeAsPresent();
void IncreaseCurrentDay();
}  // namespace DailyBonusUtility

/// A ladder of gems, one step for each ad.
namespace FreeGemAdsUtility {
constexpr int kStepCount = 7;
constexpr std::array<int, kStepCount> rewardCounts{2, 3, 4, 4, 5, 6, 20};
int GetRewardCounter();
int GetCurrentRewardCount();
void RewardCurrent();
void IncreaseFreeGemAdCounter();
}  // namespace FreeGemAdsUtility

/// The prize wheel, which is free once each local day.
namespace SpinUtility {
/// By the wheel's anticlockwise turn: the first is under the needle from 0 to 45 degrees.
constexpr std::array<PurchaseRewardItem, 8> kPrizes{{
    {RewardType::CurrencyGem, 100},
    {RewardType::IngameBoosterCandyPack, 1},
    {RewardType::IngameBoosterShuffle, 2},
    {RewardType::IngameBoosterHammer, 1},
    {RewardType::StartBoosterBomb, 1},
    {RewardType::StartBoosterMove, 1},
    {RewardType::StartBoosterRocket, 1},
    {RewardType::CurrencyCoin, 500},
}};
constexpr double kSectorDegrees = 360.0 / kPrizes.size();

bool Available();
/// Seconds until an ad buys a spin again.
double GetRemainingFreeSpinAdsDuration();
void StartAdCooldown();
/// Makes a spin available. It is kept in the record, so it outlasts the popup and the run.
void GrantSpin();
void UseSpin();
PurchaseRewardItem PrizeAt(double wheelDegrees);
}  // namespace SpinUtility
