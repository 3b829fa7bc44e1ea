/*
 * Fills save packets from level and board data, and decides when to ask for a rating.
 */
#include "core/network/packets.h"

#include <algorithm>

#include "board/model/map_board_data.h"
#include "board/model/map_data.h"

ReqPacketSaveGameData::ReqPacketSaveGameData(const MapData& mapData)
    : collect_data(mapData.GetCollectJsonFormat()),
      game_mode(static_cast<int>(mapData.target)),
      gid(mapData.gid),
      map_mode(mapData.GetParamJsonFormat()),
      move_count(mapData.moveCount) {}

PacketGameMapData MakeBoardRow(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData) {
  PacketGameMapData row = boardData.ToRow(goalTarget);
  row.gid = gid;
  row.mid = mid;
  return row;
}

bool RealTimeOptionData::AskLevelRating(int level) {
  // The insertion comes last, so only an enabled, listed level is remembered. With 10 listed,
  // asking for 10 gives true, then false.
  return IsEnableUserLevelRating && std::ranges::count(ListRatingLevel, level) > 0 &&
         listUserRatedLevel.insert(level).second;
}
