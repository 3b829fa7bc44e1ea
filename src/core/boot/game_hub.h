#pragma once

#include <memory>

#include "core/base/singleton.h"

class AdvertisementManager;
class CollectIconTable;
class CurrencyDataTable;
class LanguageFontTable;
class QuestPool;
class RewardItemTable;
class RoomDataTable;

/// Holds the tables and the ads for the whole run. The boot scene fills it.
class GameHub : public DaxSingleton<GameHub> {
 public:
  /// The step from the start screen into the game: the data tables, the rooms' numbers, the player's level, the
  /// texts and the day's quests.
  void InitGame();
  /// Makes the player's level `MapData::main`; a blank one when the tables refuse it.
  static void BuildCurrentLevel();

  std::shared_ptr<RoomDataTable> roomDataTable;
  std::shared_ptr<LanguageFontTable> languageFontTable;
  std::shared_ptr<QuestPool> questPool;
  std::shared_ptr<CurrencyDataTable> currencyDataTable;
  std::shared_ptr<CollectIconTable> collectIconTable;
  std::shared_ptr<RewardItemTable> rewardItemTable;
  Ref<AdvertisementManager> Ads;

 protected:
  /// Loads the player record.
  void Init() override;
};
