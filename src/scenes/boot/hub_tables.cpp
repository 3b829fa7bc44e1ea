/*
 * Fills the lookup tables of the hub in code: rooms, fonts by language, icons, currencies, rewards
 * and quests. Some come from loaders and factories, the others are listed here. Later code finds
 * them through the hub.
 */
#include "core/boot/game_hub.h"
#include "core/player/currency.h"
#include "core/player/model.h"
#include "core/text/custom_localization.h"
#include "decor/rooms/room_loader.h"
#include "engine/ui/text.h"
#include "meta/quests/quest_pool.h"
#include "meta/quests/quest_utility.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/level/templates/goal_icons.h"
#include "scenes/popups/prize_pictures.h"

void FillHubTables(GameHub& hub) {
  hub.roomDataTable = Decor::LoadRoomTable();
  // Taken from the table just loaded, so that the count in the model follows when a room is added
  // or removed.
  Model::Instance().roomCount = static_cast<int>(hub.roomDataTable->data.size());

  hub.languageFontTable = std::make_shared<LanguageFontTable>();
  hub.languageFontTable->data = {{LanguageType::ENGLISH, Font::Default},
                                 {LanguageType::JAPANESE, Font::Japanese},
                                 {LanguageType::KOREAN, Font::Korean},
                                 {LanguageType::CHINESE, Font::SimplifiedChinese}};

  hub.collectIconTable = looks::MakeCollectIconTable();

  hub.currencyDataTable = std::make_shared<CurrencyDataTable>();
  hub.currencyDataTable->data = {{CurrencyType::Coin, "icons/coin"},
                                 {CurrencyType::Gem, "icons/gem"},
                                 {CurrencyType::Star, "icons/star"},
                                 {CurrencyType::Ads, "icons/ad"}};

  hub.rewardItemTable = MakeRewardItemTable();
  hub.questPool = QuestPool::Load();
  // This gets the whole hub, so it stays last, when the tables above, the quest pool among them,
  // are filled.
  QuestUtility::KeepInRecords(hub);
}
