/*
 * Reads the input as level rows and as board rows, hands both to MapData, and then builds each
 * accepted level and writes it back out as JSON. The results are not compared; the run is about
 * getting through without a fault.
 */
#include "board/model/map_data.h"
#include "core/tables/server_data_table.h"
#include "fuzz/targets/targets.h"

namespace {

void UseLevel(MapData& level) {
  // Comes before the current board is taken, so that the board is the one set up for digging.
  if (level.target == GoalTarget::Digging) level.InitForDiggingMode();
  level.GetCollectJsonFormat();
  level.GetParamJsonFormat();
  const MapBoardData& board = level.CurrentMapBoardData();
  board.GetBoardJsonFormat(level.target);
  board.GetRoadJsonFormat();
  board.GetGeneratorDropJsonFormat();
  board.GetGeneratorSpecialDropJsonFormat();
  board.GetMovingJsonFormat();
  board.GetRotaitonJsonFormat();
}

}  // namespace

// One text serves as both tables: an object with "game" and "map", or an array whose rows have the keys of both.
void fuzz::LevelTables(engine::Engine& /*running*/, std::string_view input) {
  std::vector<PacketGameLevelData> levels;
  std::vector<PacketGameMapData> boards;
  try {
    // Both are parsed before either is handed over, so a text refused by one parser leaves MapData
    // untouched.
    levels = ServerDataTable::ParseLevelRows(input);
    boards = ServerDataTable::ParseBoardRows(input);
  } catch (const std::exception&) {
    return;
  }
  MapData::ReceiveServerGameData(levels);
  const std::vector<LevelError> refusals = MapData::ReceiveServerMapData(boards);
  for (const auto& [number, row] : MapData::dicServerGameData) {
    MapData::IsCollectMakeSpecial(number);
    // A refused level is not built: with rows for 3 and 4 and a refusal for 4, only 3 is used.
    if (std::ranges::count(refusals, number, &LevelError::level) > 0) continue;
    MapData level(number);
    UseLevel(level);
  }
}
