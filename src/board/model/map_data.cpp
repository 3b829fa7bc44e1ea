/*
 * Builds a level from its table rows and writes its goals and mode parameters back as table text.
 * A gid found in both tables, or rows handed in directly, go through Read after Reset has set the
 * defaults. Read fills the plain fields, the goals, the boards and the mode parameters in that
 * order, then hands the finished level to CheckLevel. The small helpers above the class read one
 * "Key:value" item at a time and leave their target alone when the item has another key.
 */
#include "board/model/map_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "board/model/level_checks.h"
#include "board/model/table_text.h"
#include "core/util/utils.h"

namespace {

using table_text::LenientInt;
using table_text::Malformed;
using table_text::Split;

constexpr int kDefaultMoveCount = 30;

// What follows the key and its ":", when the item starts with that key.
std::optional<std::string_view> ValueOf(std::string_view item, std::string_view key) {
  if (!item.starts_with(key)) return std::nullopt;
  // This also keeps the substr below in range, since its start is one past the key. With key
  // "Direction" (9 characters), "Direction:2" is cut at 10 and gives "2"; "Direction:" gives an
  // empty value.
  if (item.size() == key.size()) throw Malformed(item, "needs a \":\" and a value");
  return item.substr(key.size() + 1);
}

// A number of the mode that does not read is refused rather than taken as 0, which could leave a level that can only
// be lost: "KeepShow:x" read as 0 would let no blueprint come.
int NumberOf(std::string_view item, std::string_view text, std::string_view what) {
  if (const auto problem = table_text::NumberProblem(text)) {
    throw Malformed(item, fmt::format("has a {} that is {}", what, *problem));
  }
  return LenientInt(text);
}

void ReadNumber(std::string_view item, std::string_view key, int& number) {
  if (const auto value = ValueOf(item, key)) number = NumberOf(item, *value, "value");
}

void ReadWeights(std::string_view item, std::string_view key, std::span<int> weights) {
  const auto value = ValueOf(item, key);
  if (!value) return;
  const auto parts = Split(*value, '/');
  // Parts and slots are paired by position up to the shorter of the two, so "Prob:20/30/50" fills
  // all three bring-down weights and a slot without a part keeps its value.
  for (std::size_t i = 0; i < std::min(parts.size(), weights.size()); ++i) {
    weights[i] = NumberOf(item, parts[i], "weight");
  }
}

}  // namespace

MapData::MapData(int newGid) : MapData() {
  if (LevelCount() <= 0) {
    isNewLevel = true;
    CurrentMapBoardData().isNewMap = true;
    return;
  }
  const auto levelRow = dicServerGameData.find(newGid);
  // An unknown gid leaves the defaults in place, including the member's own gid of 1 rather than
  // newGid.
  if (levelRow == dicServerGameData.end()) return;

  const auto boardRow = dicArrayServerMapData.find(newGid);
  if (boardRow == dicArrayServerMapData.end()) throw LevelError(newGid, "gid", "the board table has no row for it");
  std::vector<PacketGameMapData> boardRows;
  // The row can exist without a first board. Read then gets an empty span, and CheckLevel sees a
  // level with no boards.
  if (boardRow->second) boardRows.push_back(*boardRow->second);
  Read(levelRow->second, boardRows);
  // The constructor that takes rows does not make this call; it ends with Read.
  CheckCascadesEnd(*this);
}

MapData::MapData(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows) : MapData() {
  Read(levelRow, boardRows);
}

void MapData::Reset() {
  moveCount = kDefaultMoveCount;
  orgMoveCount = kDefaultMoveCount;
  reducingMoveCount = 0;
  target = GoalTarget::Score;
  dropBringDownProb = {33, 33, 34};
  collectBlocks = {};
  // One default board keeps index 0 valid from the start.
  listBoardData = {std::make_shared<MapBoardData>()};
  currentBoardDataIndex = 0;
  currentLineDataIndex = 0;
}

// gid and target come first: the field readers are given the gid, and ReadModeParameter picks its
// keys by target. The clear drops the board that Reset put in.
void MapData::Read(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows) {
  gid = levelRow.gid;
  target = static_cast<GoalTarget>(levelRow.game_mode);
  moveCount = levelRow.move_count;
  orgMoveCount = levelRow.move_count;
  table_text::ReadField(gid, "collect_data", levelRow.collect_data, [&](auto text) { ReadCollectGoals(text); });

  listBoardData.clear();
  for (const auto& row : boardRows) listBoardData.push_back(std::make_shared<MapBoardData>(row));

  table_text::ReadField(gid, "map_mode", levelRow.map_mode, [&](std::string_view text) {
    for (const std::string_view item : Split(text, ',')) ReadModeParameter(item);
  });
  CheckLevel(*this);
}

// A goal's slot is its position in the text, not its rank among the goals present. The empty test
// comes before the slot test, so an empty item past the last slot is passed over, while a goal
// there is refused.
void MapData::ReadCollectGoals(std::string_view text) {
  const auto items = Split(text, ',');
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].empty()) continue;  // keeps its slot empty
    const auto parts = Split(items[i], ':');
    if (parts.size() != 2) throw Malformed(items[i], "should be a goal code and a count, such as \"N1:20\"");
    if (i >= collectBlocks.size()) throw Malformed(items[i], fmt::format("comes after the {} goal slots", MaxCollect));
    collectBlocks[i] = MapDataCollectBlock::FromTable(Utils::Trimmed(parts[0]), parts[1]);
  }
}

// ReducingMoveCount is read in every mode, the other keys only in the mode that uses them. An item
// that fits no key of the mode is ignored, such as "Direction:2" in a score level.
void MapData::ReadModeParameter(std::string_view item) {
  ReadNumber(item, "ReducingMoveCount", reducingMoveCount);
  if (HasBringDownCells()) {
    ReadNumber(item, "KeepShow", keepShowBringDownObjectCount);
    ReadWeights(item, "Prob", dropBringDownProb);
  } else if (target == GoalTarget::RescueVS) {
    ReadWeights(item, "ThrowProb", bossThrowObsProbs);
  } else if (target == GoalTarget::Digging) {
    if (const auto value = ValueOf(item, "Direction")) {
      const std::optional<int> direction = table_text::ParseInt(*value);
      if (!direction) {
        throw LevelError(gid, "map_mode", fmt::format("the digging direction \"{}\" is not 1 to 4", *value));
      }
      diggingScrollDirection = *direction;
    }
  }
}

// An empty list gets a new board first, so there is an element to return. The cast turns a
// negative index into a huge one, which falls back to board 0 like an index past the end. The
// result refers to the list's own pointer, so a longer-lived holder must copy it.
const std::shared_ptr<MapBoardData>& MapData::ShareCurrentMapBoardData() {
  if (listBoardData.empty()) listBoardData.emplace_back(std::make_shared<MapBoardData>())->isNewMap = true;
  const auto index = static_cast<std::size_t>(currentBoardDataIndex);
  return listBoardData[index < listBoardData.size() ? index : 0];
}

int MapData::GetRescueGingerManCount() const {
  const auto* goal = std::ranges::find(collectBlocks, "RB", &MapDataCollectBlock::blockType);
  return goal == collectBlocks.end() ? 0 : goal->count;
}

std::string MapData::GetCollectJsonFormat() const {
  std::string text;
  for (const auto& goal : collectBlocks) table_text::Append(text, ',', goal.GetJsonFormat());
  return text;
}

// Uses the same keys and mode branches as ReadModeParameter, and the two must change together. A
// digging level with 2 reducing moves and direction 3 gives "ReducingMoveCount:2,Direction:3".
std::string MapData::GetParamJsonFormat() const {
  std::string text = reducingMoveCount > 0 ? fmt::format("ReducingMoveCount:{},", reducingMoveCount) : "";
  if (HasBringDownCells()) {
    text += fmt::format("KeepShow:{},Prob:{}", keepShowBringDownObjectCount, fmt::join(dropBringDownProb, "/"));
  } else if (target == GoalTarget::RescueVS) {
    text += fmt::format("ThrowProb:{}", fmt::join(bossThrowObsProbs, "/"));
  } else if (target == GoalTarget::Digging) {
    text += fmt::format("Direction:{}", diggingScrollDirection);
  }
  return text;
}
