/*
 * Keeps the counters behind analytics reports: some start afresh with each level, others are
 * restored from the key-value store. Start loads the stored ones, and InitGamePlay must run for
 * each level so that its counts do not carry over.
 */
#include "core/analytics/app_event_manager.h"

#include <numeric>

#include "core/tables/local_data_manager.h"
#include "core/util/utils.h"
#include "engine/app/key_value_store.h"

// Leaves totalCollectCount and didPlayerQuit as they were, along with the stored counters.
void AppEventTempBox::InitGamePlay() {
  dateTimeGameStart = DateTimeUtility::GetNow();
  UsedMoveCount = GetTokenCountInLevel = NumOfItemsAlreadyUsedInLevel = 0;
  howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
  gameContinueCount = GameUnMatchedMoveBlockCount = 0;
  CompleteToGetToken = false;
}

void AppEventTempBox::SetTotalCollectCount(std::span<const int> countOfEachTargetCount) {
  // Replaces the former total instead of adding to it; an empty span gives 0.
  totalCollectCount = std::accumulate(countOfEachTargetCount.begin(), countOfEachTargetCount.end(), 0,
                                      [](int sum, int count) { return Utils::SaturatingAdd(sum, count); });
}

void AppEventTempBox::LoadStoredCounters() {
  // These key names come from LocalDataString by number, so a number changed here reads a
  // different counter.
  const auto numbered = [](int key, int fallback = 0) {
    return KeyValueStore::GetInt(LocalDataString::GetString(key), fallback);
  };
  IsFirstLevelFail = KeyValueStore::GetInt("FirstLevelFail") == 1;
  IsFirstLifeZero = KeyValueStore::GetInt("FirstLifeZero") == 1;
  countFailStreak = KeyValueStore::GetInt("CountFailStreak");
  DungeonOpenCount = numbered(9);
  FirstGetTokenTime = numbered(10);
  TokenCountSwitch = numbered(11) == 1;
  LevelCountForTokenTime = numbered(12, 1);
  DungeonLevelFailCount = numbered(13);
  DungeonLevelPlayCount = numbered(14);
  MidRewardCountInDungeon = numbered(17);
  MidRewardCountInEvent = numbered(18);
  MidRewardFailedCount = numbered(19);
}

void AppEventManager::Start() {
  m_TempBox.dateTimeGameStart = DateTimeUtility::GetNow();
  m_TempBox.LoadStoredCounters();
}
