#pragma once

#include <map>
#include <string>

#include "board/model/map_data.h"

/// The `board_data` of a board whose cells are all `rest` but for the given ones.
inline std::string CellsWith(const std::map<BoardPosition, std::string>& codes, const std::string& rest = "R") {
  std::string text;
  for (int i = 0; i < kBoardCellCount; ++i) {
    const auto code = codes.find({i % kBoardWidth, i / kBoardWidth});
    text += (i == 0 ? "" : ",") + (code == codes.end() ? rest : code->second);
  }
  return text;
}

/// Level 7, built from one row of each table.
inline MapData LevelFrom(PacketGameLevelData level, PacketGameMapData board = {}) {
  level.gid = board.gid = 7;
  return {level, {&board, 1}};
}
