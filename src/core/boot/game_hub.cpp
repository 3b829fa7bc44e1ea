#include "core/boot/game_hub.h"

#include "board/model/map_data.h"
#include "core/boot/remote_config.h"
#include "core/player/model.h"
#include "core/tables/server_data_table.h"
#include "core/text/custom_localization.h"
#include "decor/rooms/room_data.h"
#include "meta/quests/quest_utility.h"

void GameHub::BuildCurrentLevel() {
  try {
    MapData::main = std::make_shared<MapData>(PlayerData::current->match3Data.level);
  } catch (const LevelError&) {
    // The refusal was logged when the tables were read, and the home must open all the same.
    MapData::main = std::make_shared<MapData>();
  }
}

void GameHub::Init() { Model::Instance().Load(); }

void GameHub::InitGame() {
  ServerDataTable::Instance().LoadTableFromLocalFile();
  roomDataTable->UpdateRoomDataIds();
  BuildCurrentLevel();
  // The start screen has usually needed the texts already.
  if (CustomLocalization::CurrentLanguage() == LanguageType::UNKNOWN) CustomLocalization::Load();
  if (App::SystemLocale() == "vi" || App::SystemLocale().starts_with("vi_")) {
    AppTempData::watch_ads_reward_3moves_limit = 1;
  }
  CustomLocalization::SetLanguage(LanguageType::ENGLISH);
  QuestUtility::BeginDay();
}
