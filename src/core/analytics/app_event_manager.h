#pragma once

#include <span>

#include "core/base/singleton.h"
#include "core/util/date_time.h"

/// Counters of one level and one run, for analytics reports.
struct AppEventTempBox {
  /// At the start of a level.
  void InitGamePlay();
  void SetTotalCollectCount(std::span<const int> countOfEachTargetCount);
  /// Reads the counters that are kept in the key-value store.
  void LoadStoredCounters();

  DateTime dateTimeGameStart;
  int UsedMoveCount = 0;
  int totalCollectCount = 0;
  int didPlayerQuit = 0;  ///< -1 for leaving a level, 1 for retrying it.
  int GetTokenCountInLevel = 0;
  int NumOfItemsAlreadyUsedInLevel = 0;
  int howManyMakeBlock2x2 = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int gameContinueCount = 0;
  int GameUnMatchedMoveBlockCount = 0;
  bool CompleteToGetToken = false;

  bool IsFirstLevelFail = false;
  bool IsFirstLifeZero = false;
  int countFailStreak = 0;
  int DungeonOpenCount = 0;
  int FirstGetTokenTime = 0;
  bool TokenCountSwitch = false;
  int LevelCountForTokenTime = 1;
  int DungeonLevelPlayCount = 0;
  int DungeonLevelFailCount = 0;
  int MidRewardCountInDungeon = 0;
  int MidRewardCountInEvent = 0;
  int MidRewardFailedCount = 0;
};

class AppEventManager : public ComponentSingleton<AppEventManager> {
 public:
  static inline AppEventTempBox& m_TempBox = RunStatic<AppEventTempBox>();

  void Start() override;
};
