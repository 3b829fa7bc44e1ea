/*
 * Fills the level and board tables from the server's rows and answers questions about a level's
 * goal from them. The level rows must be received first, since board rows of a level that has none
 * are dropped. Receiving the boards also builds each level once on trial and returns the errors.
 */
#include <algorithm>
#include <limits>

#include "board/model/map_data.h"
#include "board/model/table_text.h"
#include "core/boot/remote_config.h"
#include "engine/base/log.h"

namespace {

// tools/levelkit/bands.py reads these two lists for the levels' bands of win rates.
constexpr std::array kMediumLevels{4, 7, 8, 10, 11, 12, 13, 14, 15, 20, 21, 23, 24, 26, 28, 37, 45};
constexpr std::array kHardLevels{16, 27, 31, 32, 33, 36, 38, 39, 42, 44, 47,  50,  54,
                                 60, 66, 67, 70, 78, 82, 84, 93, 94, 98, 102, 105, 119};
constexpr std::array<std::string_view, 4> kMakeSpecialGoals{"N0B", "N0H", "N0L", "N0W"};

// The binary searches need both lists in ascending order. Level 4 gets 5 moves, level 16 gets 10,
// and level 5, which is in neither list, gets none.
int BalanceMoves(int level) {
  if (level >= 151) return 15;
  if (level >= 101) return 10;
  if (level >= 51 || std::ranges::binary_search(kMediumLevels, level)) return 5;
  return std::ranges::binary_search(kHardLevels, level) ? 10 : 0;
}

int ExtraMoves(int level) {
  return (RemoteConfig::IsNewMatch3Balance ? BalanceMoves(level) : 0) + (RemoteConfig::AddAllLevels5moves ? 5 : 0);
}

}  // namespace

void MapData::ReceiveServerGameData(std::span<const PacketGameLevelData> lists) {
  dicServerGameData.clear();
  for (PacketGameLevelData row : lists) {
    const int extra = ExtraMoves(row.gid);
    // `extra` is at most 15 + 5 = 20. A count closer than that to the int maximum is lowered
    // first, so the sum cannot overflow.
    row.move_count = std::min(row.move_count, std::numeric_limits<int>::max() - extra) + extra;
    // The first row of a repeated gid wins.
    dicServerGameData.try_emplace(row.gid, row);
  }
}

std::vector<LevelError> MapData::ReceiveServerMapData(std::span<const PacketGameMapData> lists) {
  dicArrayServerMapData.clear();
  for (const auto& row : lists) {
    if (!dicServerGameData.contains(row.gid)) continue;
    // The level gets an empty board even if its first board never comes.
    auto& firstBoard = dicArrayServerMapData[row.gid];
    if (row.mid == 1) firstBoard = row;
  }

  std::vector<LevelError> refusals;
  for (const auto& [level, row] : dicServerGameData) {
    try {
      const MapData trial(level);
    } catch (const LevelError& error) {
      engine::Log::Warning("Refused {}", error.what());
      refusals.push_back(error);
    }
  }
  return refusals;
}

GoalTarget MapData::GetGoalTarget(int level) {
  const auto row = dicServerGameData.find(level);
  return row == dicServerGameData.end() ? GoalTarget::Score : static_cast<GoalTarget>(row->second.game_mode);
}

bool MapData::IsCollectMakeSpecial(int level) {
  const auto row = dicServerGameData.find(level);
  // GetGoalTarget answers Score for an unknown level too, so the row itself has to be checked as
  // well.
  if (row == dicServerGameData.end() || GetGoalTarget(level) != GoalTarget::Score) return false;
  return std::ranges::any_of(table_text::Split(row->second.collect_data, ','), [](std::string_view item) {
    const auto parts = table_text::Split(item, ':');
    // "N0B:3" counts, a bare "N0B" does not.
    return parts.size() == 2 && std::ranges::count(kMakeSpecialGoals, parts[0]) > 0;
  });
}
