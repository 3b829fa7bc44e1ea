#pragma once

#include <string>

/// The lives, with their refill clock and the period of unlimited lives. All times are UTC.
struct Stamina {
  static constexpr int MaxStaminaCount = 5;
  static constexpr int StaminaFillDuration = 1800;

  /// While unlimited lives run, nothing is taken unless `ignoreInfinity` is set.
  void Add(int add, bool ignoreInfinity = false);
  /// Extends the running period, or starts one.
  void AddInfinity(int timeInSec);
  /// First adds the lives regained since the stamp; then the seconds to the next one, or 0 when they are full.
  int GetRemainingTime();
  int GetInfinityRemainingTime();
  /// A period of unlimited lives runs, in which no life is taken.
  bool IsUnlimited() { return GetInfinityRemainingTime() > 0; }
  /// A countdown on screen has reached the next life.
  void OnRemainingTimeZero();
  bool Available() { return IsUnlimited() || count > 0; }
  bool IsFull() const { return count >= MaxStaminaCount; }

  bool operator==(const Stamina&) const = default;

  int count = 0;
  std::string lastTimeAdded;  ///< From when the next refill is counted.
  std::string lastTimeInfinityAdded;
  int infinityTime = 0;  ///< The length of the period in seconds; -1 once it has run out.
};
