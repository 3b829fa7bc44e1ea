#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/tables/table_records.h"

// The records of the game server's and the level-editing server's protocol. The members are named after their JSON
// keys.

class MapBoardData;
class MapData;
enum class GoalTarget;

struct ReqPacketBase {
  std::string device = "goi ham get store market";
  std::string device_id = ":)";
  std::string userversion;
  std::string signed_key;
  std::string access_token;
  int order = 0;
  int zip = 0;
};

struct ReqPacketClearAllMapData : ReqPacketBase {
  explicit ReqPacketClearAllMapData(int gid) : gid(gid) {}

  std::string ab_test = "a";
  int del = 1;
  int gid;
  int mid = 999999;
};

struct ReqPacketLanguage : ReqPacketBase {
  std::string lang = "EN";
};

struct ReqPacketLevelClearRateLog : ReqPacketBase {
  int gid = 0;
};

struct ReqPacketLoadGameTable : ReqPacketBase {
  ReqPacketLoadGameTable(int patch, std::string tableInfo) : data_info(std::move(tableInfo)), patch(patch) {}

  std::string data_info;
  int patch;
};

struct ReqPacketLoadGameData : ReqPacketBase {
  std::string ab_test = "a";
};

struct ReqPacketReloadGameData : ReqPacketLoadGameData {
  int gid = 0;
};

// Boards are asked for in the same words as levels; only the address differs.
using ReqPacketLoadMapData = ReqPacketLoadGameData;
using ReqPacketReloadMapData = ReqPacketReloadGameData;

struct ReqPacketSaveGameData : ReqPacketBase {
  ReqPacketSaveGameData() = default;
  explicit ReqPacketSaveGameData(const MapData& mapData);

  std::string collect_data;
  int game_mode = 0;
  int gid = 0;
  std::string map_mode;
  int move_count = 0;
  std::string type;
};

/// The table row of board `mid` of level `gid`.
PacketGameMapData MakeBoardRow(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData);

struct ReqPacketSaveMapData : ReqPacketBase, PacketGameMapData {
  ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData)
      : PacketGameMapData(MakeBoardRow(gid, mid, goalTarget, boardData)) {}

  std::string ab_test = "a";
};

struct PacketDataBase {
  static constexpr const char* ResultSuccess = "success";
  bool IsError() const { return result != ResultSuccess; }

  int error = 0;
  std::string result;
};

struct PacketDataLanguage : PacketDataBase {
  std::vector<PacketDataLanguageData> mobile_lang;
};

struct PacketDataTableVersion {
  int seq = 0;
  std::string table_name;
  int table_version = 0;
};

struct ResPacketBase {
  int crypt_fail = 0;
  int network_result = 0;
  int order = 0;
  std::string originalJson;
};

/// A response that can say that its request failed.
template <class Response>
concept IPacketBaseError = requires(const Response& response) { response.IsError(); };

struct ResPacketCheckTableVersion : ResPacketBase {
  std::vector<PacketDataTableVersion> m_DATA_VERSION;
};

struct ResPacketLanguage : ResPacketBase {
  bool IsError() const { return m_SPEC_LANG.IsError(); }

  PacketDataLanguage m_SPEC_LANG;
};

struct ResPacketLoadGameData : ResPacketBase {
  std::vector<PacketGameLevelData> game;
};

struct ResPacketLoadGameTable : ResPacketBase, GameTables {};

struct ResPacketLoadMapData : ResPacketBase {
  std::vector<PacketGameMapData> map;
};

struct ResPacketSaveGameData : ResPacketBase {
  std::string mid;
};
using ResPacketSaveMapData = ResPacketSaveGameData;

/// The server's wishes about asking players to rate levels.
class RealTimeOptionData {
 public:
  /// True once for each listed level, while rating is enabled.
  bool AskLevelRating(int level);

  bool IsEnableUserLevelRating = false;
  std::vector<int> ListRatingLevel;

 private:
  std::set<int> listUserRatedLevel;
};
