/*
 * Decides when the daily gift and the wheel are open and what each gift pays, with the progress
 * kept in the player's record. Times are stored there as text and parsed on each question. Gifts
 * follow the local date, while the ad cooldown is counted in UTC. A caller must read a ladder's
 * prize before advancing it, because the stored step selects the prize.
 */
#include "meta/daily/daily_rules.h"

#include <algorithm>
#include <cmath>

#include "core/ads/advertisement_manager.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "core/util/date_time.h"

using DateTimeUtility::GetNow;
using DateTimeUtility::GetUtcNow;

double SecondsToLocalMidnight() { return kSecondsPerDay - GetNow().SecondsOfDay(); }

namespace DailyBonusUtility {

bool Available() {
  const DateTime lastClaim = DateTimeUtility::Get(PlayerData::current->lastReceiveDailyBonusTime);
  // Compares dates, not hours passed: after a claim at 23:59 the next day's gift is due a minute
  // later.
  return GameHub::Instance().Ads->IsRewardedVideoAvailable() && lastClaim.Date() < GetNow().Date();
}

// The clamp turns a stored day out of range into a valid index for PrizesOf, whose at() would
// throw.
int GetCurrentDay() { return std::clamp(PlayerData::current->currentDailyBonusDay, 0, kDayCount - 1); }

std::vector<PurchaseRewardItem> PrizesOf(int day) {
  using enum RewardType;
  static const std::array<std::vector<PurchaseRewardItem>, kDayCount> ladder{{
      {{CurrencyCoin, 300}},
      {{CurrencyGem, 10}},
      {{StartBoosterMove, 2}},
      {{IngameBoosterCandyPack, 2}},
      {{CurrencyCoin, 1000}},
      {{IngameBoosterHammer, 2}, {CurrencyStaminaInf, 1800}},
      {{CurrencyGem, 50}},
  }};
  return ladder.at(static_cast<std::size_t>(day));
}

void SaveLastReceiveTimeAsPresent() { PlayerData::current->lastReceiveDailyBonusTime = GetNow().ToString(); }
// After the last gift, (6 + 1) % 7 returns to the first.
void IncreaseCurrentDay() { PlayerData::current->currentDailyBonusDay = (GetCurrentDay() + 1) % kDayCount; }

}  // namespace DailyBonusUtility

namespace FreeGemAdsUtility {

int GetRewardCounter() { return std::clamp(PlayerData::current->freeGemAdCounter, 0, kStepCount - 1); }
int GetCurrentRewardCount() { return rewardCounts.at(static_cast<std::size_t>(GetRewardCounter())); }
void RewardCurrent() { PlayerData::current->AddGem(GetCurrentRewardCount()); }
void IncreaseFreeGemAdCounter() { PlayerData::current->freeGemAdCounter = (GetRewardCounter() + 1) % kStepCount; }

}  // namespace FreeGemAdsUtility

namespace SpinUtility {

bool Available() { return DateTimeUtility::Get(PlayerData::current->lastSpinTime).Date() != GetNow().Date(); }

double GetRemainingFreeSpinAdsDuration() {
  return std::max(DateTimeUtility::Get(PlayerData::current->nextFreeSpinAdsTime) - GetUtcNow(), 0.0);
}

void StartAdCooldown() {
  PlayerData::current->nextFreeSpinAdsTime = GetUtcNow().AddSeconds(4 * kSecondsPerHour).ToString();
}

// A grant only removes the record of the last spin, so two grants in a row still give one spin.
void GrantSpin() { PlayerData::current->lastSpinTime.clear(); }
void UseSpin() { PlayerData::current->lastSpinTime = GetNow().ToString(); }

PurchaseRewardItem PrizeAt(double wheelDegrees) {
  // Brings the angle into a single turn, negative ones too: 765 becomes 45, which is sector 1, and
  // -10 becomes 350, sector 7. Rounding can yield 360 itself, which the modulo below maps to
  // sector 0.
  const double angle = wheelDegrees - 360 * std::floor(wheelDegrees / 360);
  return kPrizes.at(static_cast<std::size_t>(angle / kSectorDegrees) % kPrizes.size());
}

}  // namespace SpinUtility
