/*
 * Turns a board back into the texts of a table row. `ToRow` gathers the fields, and each cell
 * becomes a base token followed by its layers, joined with colons. The token helpers return an
 * empty string for a layer that the cell lacks, and such strings are left out. The codes in
 * `chips` must still be those of the table: after `FirstChipGeneration` a plain piece of colour id
 * 0 would be written as "R", any colour.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "board/model/map_board_data.h"
#include "board/model/map_data.h"
#include "board/model/table_text.h"

namespace {

using table_text::Append;

std::string BaseToken(const MapBoardData& board, BoardPosition cell) {
  if (!board.slots[cell]) return "0";
  const IBlockType block = board.blocks[cell];
  // The number must come right after the block, because the reader takes it from the second token.
  // It is therefore part of the base and not a layer.
  if (MapData::IsNumberChocolate(block)) {
    return fmt::format("{}:{}", MapData::GetBlockJsonFormat(block), board.inOrder[cell]);
  }
  // A block without room for a piece is the whole base. A ribbon goes on to the piece code, and
  // its own numbers follow as a layer.
  if (!MapData::LeavesRoomForChip(block) && block != IBlockType::Ribbon) return MapData::GetBlockJsonFormat(block);

  const int code = board.chips[cell];
  // A powerup is written as a piece even when its code is 0 or -1, as "E" and "R" would lose it.
  if (board.powerUps[cell] != Powerup::None || (code != MapBoardData::kNoChip && code != 0)) {
    return MapData::GetChipJsonFormat(MapData::GetChipTypeFromPower(board.powerUps[cell]), code);
  }
  return code == MapBoardData::kNoChip ? "E" : "R";
}

std::string GeneratorToken(const MapBoardData& board, BoardPosition cell) {
  if (board.dicGeneratorSpecialDropBlock.contains(cell)) return "GS";
  return board.dicGeneratorDropBlock.contains(cell) ? "G" : "";
}

std::string FallToken(const MapBoardData& board, BoardPosition cell) {
  const DropDirection direction = board.dropDirection[cell];
  // Falling down without a lock gets no token. A locked cell names its direction even then, as in
  // "DDL".
  if (direction == DropDirection::Down && !board.dropLock[cell]) return {};
  return fmt::format("D{}{}", MapBoardData::kDropDirectionLetters.at(static_cast<std::size_t>(direction)),
                     board.dropLock[cell] ? "L" : "");
}

std::string FigureToken(RescueGingerManSize size) {
  if (size == RescueGingerManSize::Null) return {};
  return fmt::format("RB{}{}", Utils::GetRescueGingerManSizeWidth(size), Utils::GetRescueGingerManSizeHeight(size));
}

// Empty unless the number is above 0.
std::string Numbered(fmt::format_string<int&> format, int number) {
  return number > 0 ? fmt::format(format, number) : std::string();
}

std::string BringDownToken(const MapBoardData& board, BoardPosition cell) {
  // The generator mark wins when a cell carries both.
  if (board.bringDownGenerator[cell]) return "BDS";
  return board.bringDownGoal[cell] ? "BDE" : "";
}

std::string RailToken(const MapBoardData& board, BoardPosition cell) {
  std::string token;
  if (const auto next = board.dicRailNextPosition.find(cell); next != board.dicRailNextPosition.end()) {
    // The image takes two digits, as in "RAIL3405", because the reader looks for it only in a
    // token of eight characters.
    token = fmt::format("RAIL{}{}{}", next->second.x, next->second.y, Numbered("{:02}", board.railImage[cell]));
  }
  return token;
}

std::string RibbonToken(const MapBoardData& board, BoardPosition cell) {
  // A knot is written only together with a ribbon.
  if (board.ribbon[cell] <= 0) return {};
  return Numbered("RBN{:02}", board.ribbon[cell]) + Numbered(".{}", board.knot[cell]);
}

template <typename Records>
std::string JoinRecords(const Records& records) {
  std::string text;
  for (const auto& record : records) Append(text, ',', record.GetJsonFormat());
  return text;
}

}  // namespace

PacketGameMapData MapBoardData::ToRow(GoalTarget goalTarget) const {
  // With scripted lists but no weighted ones, the text ends in a comma. `ReadDrops` copes with
  // that, as it skips items under four characters.
  const std::string scripted = GetGeneratorDropJsonFormat();
  return {
      .board_data = GetBoardJsonFormat(goalTarget),
      .drop = (scripted.empty() ? "" : scripted + ",") + GetGeneratorSpecialDropJsonFormat(),
      .drop_block_prob = GetDropBlockProbJsonFormat(),
      .map_param = GetMapParamJsonFormat(),
      .moving = GetMovingJsonFormat(),
      .road = GetRoadJsonFormat(),
      .rotation = GetRotaitonJsonFormat(),
  };
}

std::string MapBoardData::GetBoardJsonFormat(GoalTarget goalTarget) const {
  std::vector<std::string> codes;
  // Rows on the outside, columns on the inside: the order in which `ReadCells` counts.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) codes.push_back(GetSlotInfoJsonFormat(x, y, goalTarget));
  }
  return fmt::to_string(fmt::join(codes, ","));
}

// The base must lead, because the reader treats the first token as such. An empty cell that falls
// right, with jelly and a wall on its top edge, comes out as "E:DR:J:WH".
std::string MapBoardData::GetSlotInfoJsonFormat(int x, int y, GoalTarget goalTarget) const {
  const BoardPosition cell(x, y);
  const bool exists = slots[cell];
  std::string code = BaseToken(*this, cell);
  // The token is built before `applies` is tested, so the helpers also run for cells that do not
  // exist.
  const auto add = [&code](bool applies, std::string_view token) {
    if (applies && !token.empty()) code += fmt::format(":{}", token);
  };

  add(exists, GeneratorToken(*this, cell));
  add(exists, FallToken(*this, cell));
  add(exists && blocks[cell] == IBlockType::ChocolateJail, MapData::GetBlockJsonFormat(blocks[cell]));
  add(exists, FigureToken(rescueGinerManSize[cell]));
  add(true, Numbered("B{}", rockCandyTile[cell]));
  add(jellyTile[cell], "J");
  add(milkTile[cell], "MK");
  // For goals that do not use these cells, the marks stay out of the text even if the grids hold
  // them.
  add(exists && MapData::UsesBringDownCells(goalTarget), BringDownToken(*this, cell));
  add(exists, RailToken(*this, cell) + (safeObsSlot[cell] ? "SAFE" : ""));
  add(exists, Numbered("TN{}", tunnel[cell]));
  add(exists, RibbonToken(*this, cell));
  add(exists && yarn[cell], "YARN" + Numbered(".{}", clothButton[cell]));
  add(wallsH[cell], "WH");
  add(wallsV[cell], "WV");
  return code;
}

// Gates at column 0, row 3 and column 8, row 5 give "03:85". An unset gate becomes "-1-1", which
// `ReadGate` leaves unset because it is longer than two characters.
std::string MapBoardData::GetRoadJsonFormat() const {
  return fmt::format("{}{}:{}{}", gateEnterX, gateEnterY, gateExitX, gateExitY);
}

std::string MapBoardData::GetGeneratorDropJsonFormat() const {
  std::string text;
  // The map walks its cells in key order, so the text does not depend on the order in which the
  // lists were added.
  for (const auto& [cell, list] : dicGeneratorDropBlock) Append(text, ',', list.GetJsonFormat());
  return text;
}

std::string MapBoardData::GetGeneratorSpecialDropJsonFormat() const {
  std::vector<std::string> lists;
  for (const auto& [cell, list] : dicGeneratorSpecialDropBlock) lists.push_back(list.GetJsonFormat());
  return fmt::to_string(fmt::join(lists, ","));
}

// Writes all six weights, zeros included, so that no colour falls back to its default when the
// text is read.
std::string MapBoardData::GetDropBlockProbJsonFormat() const { return fmt::to_string(fmt::join(dropBlockProb, ",")); }

std::string MapBoardData::GetMovingJsonFormat() const { return JoinRecords(listMovingSlot); }

std::string MapBoardData::GetRotaitonJsonFormat() const { return JoinRecords(listRotationSlot); }

// The tutorial cells are the only parameter written. If one of the four coordinates is -1, the
// text is empty.
std::string MapBoardData::GetMapParamJsonFormat() const {
  if (!HasTutorialCells()) return {};
  return fmt::format("Tutorial:{},{},{},{}", tutorial1X, tutorial1Y, tutorial2X, tutorial2Y);
}
