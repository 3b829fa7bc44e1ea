#pragma once

#include <string>

// The members are named after their JSON keys. docs/levels.md gives the grammar of the texts.

/// One row of the level table, "LevelData.txt".
struct PacketGameLevelData {
  int arrival_time = 0;
  std::string collect_data;
  int game_mode = 0;
  int map_count = 0;
  int gid = 0;
  std::string map_mode;
  int move_count = 0;
};

/// One row of the board table, "MapData.txt".
struct PacketGameMapData {
  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;
  std::string moving;
  std::string road;
  std::string rotation;
};
