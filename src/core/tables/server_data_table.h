#pragma once

#include <array>
#include <map>
#include <set>

#include "core/base/singleton.h"
#include "core/tables/table_records.h"

/// What the placeholders of a server text stand for.
struct LangParams {
  int level = 0;
  int point = 0;
  int star = 0;
  int count = 0;
  int episode = 0;
  int stage = 0;
  std::string name;
  std::string user_name;
  std::string item_name;
  std::string time;
  int sale = 0;
  int coin = 0;
  int token = 0;
};

/// Reads the five data tables. It keeps the shop and option tables and hands the level and board rows to `MapData`.
/// A table that does not parse is logged with its name and the reason; a copy then gives way to the shipped table.
/// Of two records with one key, the first stays.
class ServerDataTable : public ComponentSingleton<ServerDataTable> {
 public:
  /// Reads every table that is not marked as loaded; the level and board tables, when read from files, never are.
  void LoadTableFromLocalFile();
  void LoadTableSpecOption();
  /// False when no place has a usable table.
  static bool LoadGameLevelDataFromLocalFile();
  static bool LoadGameMapDataFromLocalFile();

  /// The rows of a table's text: a bare array, or an object with the array under "game" or "map".
  /// They throw with the reason when it is neither.
  static std::vector<PacketGameLevelData> ParseLevelRows(std::string_view text);
  static std::vector<PacketGameMapData> ParseBoardRows(std::string_view text);

  void LoadTableSpecCoin(const std::vector<PacketDataSpecCoin>& records);
  void LoadTableSpecItem(const PacketDataSpecItem& record);
  void LoadTableSpecOption(const std::vector<PacketDataOption>& records);
  /// These two also write the rows as a copy.
  void LoadTableSpecGameLevelData(const std::vector<PacketGameLevelData>& rows);
  void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows);

  /// Takes a server's tables. The next `LoadTableFromLocalFile` writes copies of its shop and option tables.
  void SetTable(const GameTables& response);
  void InitTable() { listLoadedTable.clear(); }

  /// An option that is not an integer gives 0; one that is missing leaves `value` alone.
  void SetOptionValue(const std::string& key, int& value) const;
  /// The level's place in `TutorialOpenLevel`, or -1.
  int GetTutorialIndex(int level) const;

  // The texts that a server may send (server_texts.cpp).

  void LoadLangTable(const std::vector<PacketDataLanguageData>& records);
  /// Empty for an unknown key.
  std::string GetLangValue(const std::string& key) const;
  std::string GetLangValueParam(const std::string& key, const LangParams& params) const;
  void SetLangValue(Text& objText, const std::string& key) const;
  void SetLangValueParam(Text& objText, const std::string& key, const LangParams& params) const;
  /// The server's two letters for a locale such as "de_DE".
  static std::string GetLangCode(std::string_view locale);

  static inline int& MAX_LEVEL = RunStatic(40);
  int SessionTimeMinute = 10;
  std::array<int, 8> TutorialOpenLevel{};
  int InterstitalGameClearCount = 5;

  std::map<int, PacketDataSpecCoin> m_dicTableCoin;
  std::map<int, PacketDataSpecItemData> m_dicTableItemShop;
  std::map<std::string, std::string> m_dicTableOption;
  std::map<std::string, std::string> m_dicTableLang;

 private:
  std::set<std::string> listLoadedTable;
  GameTables serverTable;
};

/// Replaces the text beside it with the server's text for a key, if there is one.
class LocalizingText : public Component {
 public:
  void Refresh();
  void Start() override { Refresh(); }

  std::string StringKey;
};
