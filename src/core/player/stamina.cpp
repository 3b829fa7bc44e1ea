/*
 * Keeps the lives by time stamps, not by a running timer. The queries compare the stamps with the
 * present time and store what they find, so even the getters change the state.
 */
#include "core/player/stamina.h"

#include "core/util/date_time.h"
#include "core/util/utils.h"

namespace {

int SecondsSince(DateTime start) { return Utils::TruncateToInt(DateTimeUtility::GetUtcNow() - start); }

std::string Stamp() { return DateTimeUtility::GetUtcNow().ToString(); }

int WithinLimits(int lives, int change) {
  return std::min(Utils::SaturatingAdd(lives, change), Stamina::MaxStaminaCount);
}

}  // namespace

void Stamina::Add(int add, bool ignoreInfinity) {
  if (add < 0 && !ignoreInfinity && IsUnlimited()) return;
  const bool wasFull = IsFull();
  count = WithinLimits(count, add);
  // Only leaving the full state starts the clock. Going from 4 to 3 keeps the refill that is under
  // way.
  if (wasFull && !IsFull()) lastTimeAdded = Stamp();
}

void Stamina::AddInfinity(int timeInSec) {
  if (IsUnlimited()) {
    infinityTime = Utils::SaturatingAdd(infinityTime, timeInSec);
    return;
  }
  infinityTime = timeInSec;
  lastTimeInfinityAdded = Stamp();
}

int Stamina::GetRemainingTime() {
  const DateTime start = lastTimeAdded.empty() ? DateTimeUtility::GetUtcNow() : DateTimeUtility::Get(lastTimeAdded);
  const int elapsed = SecondsSince(start);
  // A clock that was set back takes lives away, as it could have been set forward to gain them.
  const int gained = elapsed / StaminaFillDuration;
  count = WithinLimits(count, gained);
  if (IsFull()) return 0;
  // Moved by whole refills, to keep the part already waited: after 4000 seconds two lives are
  // added, the stamp moves 3600, and 1400 remain.
  lastTimeAdded = start.AddSeconds(gained * StaminaFillDuration).ToString();
  return StaminaFillDuration - elapsed % StaminaFillDuration;
}

int Stamina::GetInfinityRemainingTime() {
  if (infinityTime < 0) return 0;
  // In 64 bits, so that negating the smallest `int` cannot overflow.
  const std::int64_t elapsed = SecondsSince(DateTimeUtility::Get(lastTimeInfinityAdded));
  if (elapsed <= infinityTime) return Utils::SaturatingAdd(infinityTime, -elapsed);
  infinityTime = -1;
  return 0;
}

void Stamina::OnRemainingTimeZero() {
  Add(1);
  lastTimeAdded = Stamp();
}
