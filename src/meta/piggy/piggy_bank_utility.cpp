#include "meta/piggy/piggy_bank_utility.h"

#include <algorithm>
#include <array>

#include "core/player/player_data.h"
#include "core/util/date_time.h"
#include "engine/base/random.h"

int IntegerRange::GetRandom() const { return engine::Random::Range(min, max + 1); }

namespace PiggyBankUtility {
namespace {

struct BankLevel {
  IntegerRange bonus;
  IntegerRange smash;
  int daysAway;  ///< After this level has been bought.
};

constexpr std::array<BankLevel, kLevelCount> kLevels{{
    {{8, 10}, {60, 80}, 0},
    {{20, 30}, {200, 250}, 1},
    {{35, 40}, {400, 500}, 2},
    {{35, 40}, {500, 650}, 3},
    {{40, 50}, {850, 1000}, 1},
}};
constexpr double kPassed = -0.0001;
constexpr int kFirstLevelThatWaits = 3;
constexpr int kMissesToRemove = 6;
constexpr int kMissesToFallFromTop = 3;

PiggyBankData& Bank() { return PlayerData::current->piggyBankData; }
const BankLevel& Row(int level) { return kLevels.at(static_cast<std::size_t>(std::clamp(level, 1, kLevelCount) - 1)); }
std::string FromNow(double seconds) { return DateTimeUtility::GetUtcNow().AddSeconds(seconds).ToString(); }

double SecondsUntil(const std::string& time) {
  const double left = DateTimeUtility::Get(time) - DateTimeUtility::GetUtcNow();
  return left > 0 ? left : kPassed;
}

void Demote(int level, int gems) {
  Bank().level = level;
  Bank().gemCount = gems;
}

}  // namespace

IntegerRange GetBonusRange(int level) { return Row(level).bonus; }
IntegerRange GetSmashRange(int level) { return Row(level).smash; }

bool Available() {
  const bool cooling = !Bank().periodExpireTime.empty() && Get_RemainingTime_To_PeriodExpired() <= 0 &&
                       Get_RemainingTime_To_PeriodAvailable() > 0;
  return PlayerData::current->match3Data.level >= levelToShow && !Bank().removed &&
         Get_RemainingTime_To_NextLevelCountDown() <= 0 && !cooling;
}

bool CanSmash() { return Bank().gemCount >= GetSmashRange(Bank().level).min; }

double Get_RemainingTime_To_NextLevelCountDown() {
  return Bank().level >= kFirstLevelThatWaits ? SecondsUntil(Bank().nextLevelAvailaibleTime) : kPassed;
}

double Get_RemainingTime_To_PeriodExpired() { return SecondsUntil(Bank().periodExpireTime); }
double Get_RemainingTime_To_PeriodAvailable() { return SecondsUntil(Bank().periodAvailableTime); }

void Initialize() {
  if (Bank().nextLevelAvailaibleTime.empty()) Bank().nextLevelAvailaibleTime = FromNow(-0.01);
  if (Get_RemainingTime_To_NextLevelCountDown() > 0 || !CanSmash() || Get_RemainingTime_To_PeriodExpired() > 0) return;
  if (Bank().enterPeriod) OnSmashMissed();
  if (Get_RemainingTime_To_PeriodAvailable() <= 0) StartPeriod();
}

void StartPeriod() {
  Bank().enterPeriod = true;
  Bank().periodExpireTime = FromNow(periodDuration);
  Bank().periodAvailableTime = FromNow(periodDuration + periodCooldown);
}

void OnStash(int bonusGemCount) {
  const bool couldSmash = CanSmash();
  const int capacity = GetSmashRange(Bank().level).max;
  Bank().gemCount = std::min(std::min(Bank().gemCount, capacity) + bonusGemCount, capacity);
  if (!couldSmash && CanSmash()) StartPeriod();
}

void OnSmashSucessful() {
  PiggyBankData& bank = Bank();
  bank.nextLevelAvailaibleTime = FromNow(Row(bank.level).daysAway * kSecondsPerDay);
  if (bank.level >= kLevelCount) bank.smashLvl5Flag = true;
  bank.level = std::clamp(bank.level, 1, kLevelCount - 1) + 1;
  bank.enterPeriod = false;
  bank.gemCount = 0;
  bank.missingCount = 0;
}

void OnSmashMissed() {
  PiggyBankData& bank = Bank();
  bank.enterPeriod = false;
  ++bank.missingCount;
  if (bank.level <= 1) {
    if (bank.missingCount >= kMissesToRemove) bank.removed = true;
  } else if (bank.level == 3 || bank.level == 4) {
    Demote(2, 0);
  } else if (bank.level >= kLevelCount && bank.smashLvl5Flag && bank.missingCount >= kMissesToFallFromTop) {
    bank.smashLvl5Flag = false;
    Demote(2, 0);
  } else if (bank.level >= kLevelCount) {
    Demote(4, GetSmashRange(4).max);
  }
}

}  // namespace PiggyBankUtility
