#pragma once

/// Both ends are included.
struct IntegerRange {
  int GetRandom() const;

  int min = 0;
  int max = 0;
};

/// The piggy bank of `PlayerData::current`. Won levels fill it; once it holds its minimum it is on sale for a day.
/// Buying it moves it up a level, and letting the day pass moves it down.
namespace PiggyBankUtility {

constexpr int kLevelCount = 5;
constexpr int levelToShow = 12;
constexpr int periodDuration = 86400;
constexpr int periodCooldown = 43200;

/// What one won level puts in.
IntegerRange GetBonusRange(int level);
/// From the least that can be bought to what it holds.
IntegerRange GetSmashRange(int level);

bool Available();
bool CanSmash();

/// Seconds; slightly below 0 for a time that has passed.
double Get_RemainingTime_To_NextLevelCountDown();
double Get_RemainingTime_To_PeriodExpired();
double Get_RemainingTime_To_PeriodAvailable();

/// Judges a sale that has ended, and begins the next when it is due.
void Initialize();
void StartPeriod();
void OnStash(int bonusGemCount);
void OnSmashSucessful();
void OnSmashMissed();

}  // namespace PiggyBankUtility
