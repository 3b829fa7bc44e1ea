#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/player/home_design_data.h"
#include "core/player/match3_data.h"
#include "core/player/piggy_bank_data.h"
#include "core/player/quest_data.h"
#include "core/player/reward.h"
#include "core/player/stamina.h"

/// Counters and once-flags of the analytics milestones.
struct TempData {
  int rewardedVideoCount = 0;
  int extra3MovesRewardCount = 0;
  int winLevelCount = 0;
  int loseLevelCount = 0;
  bool push_level_gequal44_event = false;
  int earnedGemCount = 0;
  bool push_earnedGemCount_event = false;
  bool push_freeGems7th_event = false;
  double spentIAP = 0;  ///< In US dollars.
  bool push_spentIAP_event = false;
  bool push_retention_day7 = false;
};

/// Everything that a player keeps between runs. The members are named after their keys in the file.
/// Changes stay in memory until `Model` writes them, and are announced to the currency bar by whoever makes them.
struct PlayerData {
  static constexpr const char* playerDataFileName = "playerdata.txt";
  /// The live record; null until the first load. Later loads fill the same object, so it and its nested records stay
  /// where they are, but the elements of its lists do not.
  static PlayerData*& current;

  static std::filesystem::path GetFilePath();
  /// Throws with the reason when the text is not a record. Keys that are absent keep their defaults.
  static PlayerData FromJson(std::string_view text);
  std::string ToJson() const;

  /// Balances stay between 0 and the largest `int`.
  void AddCoin(int count);
  /// Also raises `GlobalEventObserver::ChangeGemEvent`.
  void AddGem(int count);
  void AddStamina(int count) { stamina.Add(count); }
  void GiveReward(const PurchaseRewardData& reward);
  void GiveReward(const PurchaseRewardItem& item);

  std::string localFirstActiveTime;
  std::string localLastActiveTime;
  int enterGameTimeCount = 0;
  int cointCount = 0;
  int gemCount = 0;
  int freeGemAdCounter = 0;
  bool purchasedStartPack = false;
  std::string starterPackExpiredTime;
  int weeklyPackPurchaseNo = -5;
  int monthlyPackPurchaseNo = -5;
  std::string lastReceiveDailyBonusTime;
  int currentDailyBonusDay = 0;
  std::string nextFreeSpinAdsTime;
  std::string lastSpinTime;
  bool noAds = false;
  bool appRated = false;
  Stamina stamina;
  PiggyBankData piggyBankData;
  Match3::PlayerMatch3Data match3Data;
  Decor::PlayerHomeDesignData homeDesignData;
  QuestData questData;
  TempData tempData;
};
