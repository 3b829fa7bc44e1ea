/*
 * Fills the data tables from local text or from a server's response. Local text goes through
 * `ReadTable`, which falls back from the copy to the shipped table, and a response enters through
 * `SetTable`; both routes end in the same `MapData` calls or `LoadTableSpec...` methods.
 * `listLoadedTable` decides for each table whether `LoadTableFromLocalFile` reads it or, for the
 * shop and option tables, saves the rows waiting in `serverTable`. Level rows have to reach
 * `MapData` before board rows, and the order of the calls sees to that.
 */
#include "core/tables/server_data_table.h"

#include "board/model/map_data.h"
#include "board/model/table_text.h"
#include "core/tables/local_data_manager.h"
#include "core/tables/table_json.h"

using namespace LocalDataManager;

namespace {

// Gives nothing instead of throwing when neither text is usable, so callers only test the
// optional. A copy that breaks off halfway, for example, logs its parse error, and then the
// shipped text is parsed.
template <class Table>
std::optional<Table> ReadTable(const char* fileName, Table (*parse)(std::string_view) = json_fields::Parse<Table>) {
  const auto attempt = [&](const std::string& text) -> std::optional<Table> {
    try {
      if (!text.empty()) return parse(text);
      Log::Error("Tessary ServerDataTable: there is no table {}", fileName);
    } catch (const std::exception& error) {
      Log::Error("Tessary ServerDataTable: {} does not parse: {}", fileName, error.what());
    }
    return std::nullopt;
  };
  const std::string text = GetFileContents(fileName);
  if (std::optional<Table> table = attempt(text)) return table;
  const std::string shipped = GetShippedContents(fileName);
  // Equal texts would fail for the same reason, so a second attempt would only log it twice.
  return shipped == text ? std::nullopt : attempt(shipped);
}

// `contains` is false for a JSON array, so a bare array goes to `Read` whole. With the key "map",
// an object holding `[a, b]` under "map" and the plain array `[a, b]` give the same two rows.
template <class Row>
std::vector<Row> ParseRows(std::string_view text, const char* wrapperKey) {
  const auto json = nlohmann::json::parse(text);
  std::vector<Row> rows;
  json_fields::Read(json.contains(wrapperKey) ? json.at(wrapperKey) : json, rows);
  return rows;
}

// A table can be marked as loaded without waiting in `serverTable`, for instance after it was read
// from a file; then nothing is written.
template <class Table>
void SaveCopy(const char* fileName, const std::optional<Table>& table) {
  if (table) SaveFile(fileName, json_fields::ToText(*table));
}

// `MapData` needs its levels first. The result of that load is ignored: the board rows are handed
// on even if no level table was usable.
void ReceiveBoardRows(const std::vector<PacketGameMapData>& rows) {
  if (MapData::LevelCount() == 0) ServerDataTable::LoadGameLevelDataFromLocalFile();
  MapData::ReceiveServerMapData(rows);
}

}  // namespace

// After a response with only the coin table, this saves the coin rows and reads the other four
// tables from local text.
void ServerDataTable::LoadTableFromLocalFile() {
  if (listLoadedTable.contains(FILE_NAME_TABLE_SPEC_COIN)) {
    SaveCopy(FILE_NAME_TABLE_SPEC_COIN, serverTable.m_SPEC_COIN);
  } else if (const auto records = ReadTable<std::vector<PacketDataSpecCoin>>(FILE_NAME_TABLE_SPEC_COIN)) {
    LoadTableSpecCoin(*records);
  }

  if (listLoadedTable.contains(FILE_NAME_TABLE_OPTION)) {
    SaveCopy(FILE_NAME_TABLE_OPTION, serverTable.m_SPEC_OPTION);
  } else {
    LoadTableSpecOption();
  }

  if (listLoadedTable.contains(FILE_NAME_TABLE_SPEC_ITEM)) {
    SaveCopy(FILE_NAME_TABLE_SPEC_ITEM, serverTable.m_SPEC_ITEM);
  } else if (const auto record = ReadTable<PacketDataSpecItem>(FILE_NAME_TABLE_SPEC_ITEM)) {
    LoadTableSpecItem(*record);
  }

  // Levels come first so that `ReceiveBoardRows` finds them and need not read the level table
  // itself.
  if (!listLoadedTable.contains(FILE_NAME_TABLE_LEVEL_DATA)) LoadGameLevelDataFromLocalFile();
  if (!listLoadedTable.contains(FILE_NAME_TABLE_MAP_DATA)) LoadGameMapDataFromLocalFile();
  // The marks stay while the rows go, so a second call neither reads the shop and option tables
  // again nor rewrites their copies.
  serverTable = {};
}

void ServerDataTable::LoadTableSpecOption() {
  if (const auto records = ReadTable<std::vector<PacketDataOption>>(FILE_NAME_TABLE_OPTION)) {
    LoadTableSpecOption(*records);
  }
}

std::vector<PacketGameLevelData> ServerDataTable::ParseLevelRows(std::string_view text) {
  return ParseRows<PacketGameLevelData>(text, "game");
}

std::vector<PacketGameMapData> ServerDataTable::ParseBoardRows(std::string_view text) {
  return ParseRows<PacketGameMapData>(text, "map");
}

bool ServerDataTable::LoadGameLevelDataFromLocalFile() {
  Log::Debug("Tessary ServerDataTable.LoadGameLevelDataFromLocalFile");
  const auto rows = ReadTable(FILE_NAME_TABLE_LEVEL_DATA, ParseLevelRows);
  if (!rows) return false;
  MapData::ReceiveServerGameData(*rows);
  Log::Debug("Tessary ServerDataTable.LoadGameLevelDataFromLocalFile totalLevel:{}", rows->size());
  return true;
}

bool ServerDataTable::LoadGameMapDataFromLocalFile() {
  Log::Debug("Tessary ServerDataTable.LoadGameMapDataFromLocalFile");
  const auto rows = ReadTable(FILE_NAME_TABLE_MAP_DATA, ParseBoardRows);
  if (rows) ReceiveBoardRows(*rows);
  return rows.has_value();
}

void ServerDataTable::LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& records) {
  // The new records replace the table as a whole, which also ends the life of references into the
  // old map.
  m_dicTableCoin.clear();
  for (const PacketDataSpecCoin& record : records) m_dicTableCoin.emplace(record.lid, record);
  listLoadedTable.insert(FILE_NAME_TABLE_SPEC_COIN);
}

void ServerDataTable::LoadTableSpecItem(const PacketDataSpecItem& record) {
  // Without a shop list the old shop stays and the table remains unmarked, so the local file can
  // still supply it.
  if (!record.shop_ingame) return;
  m_dicTableItemShop.clear();
  for (const PacketDataSpecItemData& item : *record.shop_ingame) m_dicTableItemShop.emplace(item.iid, item);
  listLoadedTable.insert(FILE_NAME_TABLE_SPEC_ITEM);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& records) {
  m_dicTableOption.clear();
  for (const PacketDataOption& record : records) m_dicTableOption.emplace(record.option_id, record.option_value);
  listLoadedTable.insert(FILE_NAME_TABLE_OPTION);

  // Each of these fields keeps its current value when the table lacks its key.
  SetOptionValue("MAX_LEVEL", MAX_LEVEL);
  SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute);
  // The keys count from 1 and the array from 0: "TUTORIAL_LV_1" fills index 0 and "TUTORIAL_LV_8"
  // index 7.
  for (std::size_t index = 0; index < TutorialOpenLevel.size(); ++index) {
    SetOptionValue(fmt::format("TUTORIAL_LV_{}", index + 1), TutorialOpenLevel[index]);
  }
  SetOptionValue("Interstitial_GameClear_Count", InterstitalGameClearCount);
}

void ServerDataTable::LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows) {
  MapData::ReceiveServerGameData(rows);
  // The copy is written here because `LoadTableFromLocalFile` saves no level or board rows. If
  // `MapData` throws on the rows, they are neither saved nor marked.
  SaveFile(FILE_NAME_TABLE_LEVEL_DATA, json_fields::ToText(rows));
  listLoadedTable.insert(FILE_NAME_TABLE_LEVEL_DATA);
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
  ReceiveBoardRows(rows);
  SaveFile(FILE_NAME_TABLE_MAP_DATA, json_fields::ToText(rows));
  listLoadedTable.insert(FILE_NAME_TABLE_MAP_DATA);
}

void ServerDataTable::SetTable(const GameTables& response) {
  serverTable = response;
  if (response.m_SPEC_COIN) LoadTableSpecCoin(*response.m_SPEC_COIN);
  if (response.m_SPEC_ITEM) LoadTableSpecItem(*response.m_SPEC_ITEM);
  if (response.m_SPEC_OPTION) LoadTableSpecOption(*response.m_SPEC_OPTION);
  // Levels go before boards, or `ReceiveBoardRows` could load the local level table although the
  // response brings its own.
  if (response.m_SPEC_GAME) LoadTableSpecGameLevelData(*response.m_SPEC_GAME);
  if (response.m_SPEC_MAP) LoadTableSpecGameMapData(*response.m_SPEC_MAP);
}

void ServerDataTable::SetOptionValue(const std::string& key, int& value) const {
  const auto option = m_dicTableOption.find(key);
  if (option != m_dicTableOption.end()) value = table_text::LenientInt(option->second);
}

// Of equal entries the lowest index wins. Entries that no option has set are 0, so level 0 finds
// the first of those.
int ServerDataTable::GetTutorialIndex(int level) const {
  const auto* found = std::ranges::find(TutorialOpenLevel, level);
  return found == TutorialOpenLevel.end() ? -1 : static_cast<int>(found - TutorialOpenLevel.begin());
}
