#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/model/table_rows.h"

// The records of the data tables. The members are named after their JSON keys.

struct PacketDataSpecCoin {
  int coin = 0;
  int lid = 0;
  int mark = 0;
  double price = 0;
  double rate = 0;
  int view = 0;
  int secret_sale_add = 0;
  int coin_shop_add = 0;
};

struct PacketDataSpecItemData {
  std::string description;
  int iid = 0;
  int iid_seq = 0;
  std::string item_name;
  int item_type = 0;
  int mark = 0;
  std::string message;
  int normal_cnt = 0;
  int normal_price = 0;
  int onsale = 0;
  int price_type = 0;
  int sale_cnt = 0;
  int sale_price = 0;
  int sale_rate = 0;
  int unlock_level = 0;
  int unlock_point = 0;
  int use = 0;
};

struct PacketDataSpecItem {
  std::optional<std::vector<PacketDataSpecItemData>> shop_ingame;
};

struct PacketDataOption {
  std::string option_id;
  std::string option_value;  ///< An integer, written as text.
};

struct PacketDataLanguageData {
  std::string lang_key;
  std::string lang_value;
};

/// The tables that a server's response carries; it may lack any of them.
struct GameTables {
  std::optional<std::vector<PacketDataSpecCoin>> m_SPEC_COIN;
  std::optional<PacketDataSpecItem> m_SPEC_ITEM;
  std::optional<std::vector<PacketGameLevelData>> m_SPEC_GAME;
  std::optional<std::vector<PacketGameMapData>> m_SPEC_MAP;
  std::optional<std::vector<PacketDataOption>> m_SPEC_OPTION;
};
