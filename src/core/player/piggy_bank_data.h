#pragma once

#include <string>

/// The piggy bank's part of the player record. Its times are UTC.
struct PiggyBankData {
  bool operator==(const PiggyBankData&) const = default;

  bool removed = false;        ///< The bank is gone for good.
  bool enterPeriod = false;    ///< A buy period began and has been neither bought nor judged missed.
  bool smashLvl5Flag = false;  ///< The largest bank has been bought.
  int level = 1;
  int gemCount = 0;
  int missingCount = 0;  ///< Buy periods missed since the last purchase.
  std::string nextLevelAvailaibleTime;
  std::string periodExpireTime;
  std::string periodAvailableTime;  ///< When the cooldown after the period ends.
};
