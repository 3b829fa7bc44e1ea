/*
 * Looks up and edits single cells, generators and regions of a board that already exists. Some
 * facts are spread over two places, a rail over a flag and a map entry, a piece over its colour
 * code and its powerup, so the setters change both together. The generator setters go through the
 * Add methods, which create a list on first use, and region edits share one search that refuses
 * ambiguous coordinates.
 */
#include "board/model/map_board_data.h"

#include <algorithm>
#include <stdexcept>

#include "board/model/map_data.h"

namespace {

MapDataDropBlock DropBlockNamed(std::string_view blockName) {
  return {MapData::GetChipTypeFromString(blockName), MapData::GetChipColorFromString(blockName)};
}

// Gives `end()` when nothing matches, so callers test for that first. Two matches throw, because
// picking one of them would edit an arbitrary region.
template <typename Region, typename Predicate>
auto FindOnly(std::vector<Region>& regions, Predicate matches) {
  if (std::ranges::count_if(regions, matches) > 1) throw std::logic_error("two regions share their coordinates");
  return std::ranges::find_if(regions, matches);
}

auto FindSquare(std::vector<MapDataRotationSlot>& squares, int cx, int cy) {
  return FindOnly(squares, [=](const auto& square) { return square.centerX == cx && square.centerY == cy; });
}

}  // namespace

// Takes coordinates of the level's dig grid, not of this board, and needs `MapData::main`. Outside
// that grid the answer is 0.
int MapBoardData::GetChipDig(int digGridX, int digGridY) {
  const Grid<int>& chipsDig = MapData::main->chipsDig;
  return chipsDig.Contains(digGridX, digGridY) ? chipsDig(digGridX, digGridY) : 0;
}

bool MapBoardData::HasGenerator(BoardPosition pos) const {
  return dicGeneratorDropBlock.contains(pos) || dicGeneratorSpecialDropBlock.contains(pos);
}

int MapBoardData::GetGeneratorSpecialBlockIndex(std::string_view strBlockName) {
  const auto* found = std::ranges::find(blockListNames, strBlockName);
  return found == blockListNames.end() ? -1 : static_cast<int>(found - blockListNames.begin());
}

// A coloured type stores `chipID`, `Empty` stores -1, and `None` or a powerup not counted as
// coloured stores 0. Any other type leaves both grids alone.
void MapBoardData::SetChip(int x, int y, ChipType chipType, int chipID) {
  const Powerup power = MapData::ChipTypeToPowerup(chipType);
  const auto place = [&](int code) {
    chips(x, y) = code;
    powerUps(x, y) = power;
  };
  if (MapData::IsColouredChipType(chipType)) {
    place(chipID);
  } else if (chipType == ChipType::Empty) {
    place(kNoChip);
  } else if (chipType == ChipType::None || power != Powerup::None) {
    place(0);
  }
  // A block that cannot hold a piece gives way, even when no branch above was taken.
  if (!MapData::IsBlockTypeIncludingChip(blocks(x, y))) blocks(x, y) = IBlockType::None;
}

void MapBoardData::SetRescueBear(int x, int y, int sizeW, int sizeH) {
  rescueGinerManSize(x, y) = Utils::GetRescueGingerManSize(sizeW, sizeH);
}

void MapBoardData::SetRailNextPosition(int x, int y, int nextX, int nextY) {
  rail(x, y) = true;
  dicRailNextPosition[{x, y}] = {nextX, nextY};
}

// The flag and the map entry must go together, since the writer looks only at the map.
void MapBoardData::RemoveRail(int x, int y) {
  rail(x, y) = false;
  railImage(x, y) = 0;
  dicRailNextPosition.erase({x, y});
}

MapDataGeneratorDrop& MapBoardData::AddGeneratorDropList(BoardPosition pos) {
  return dicGeneratorDropBlock.try_emplace(pos, MapDataGeneratorDrop{pos.x, pos.y}).first->second;
}

MapDataGeneratorSpecialDrop& MapBoardData::AddGeneratorSpecialDropList(BoardPosition pos) {
  return dicGeneratorSpecialDropBlock.try_emplace(pos, MapDataGeneratorSpecialDrop{pos.x, pos.y}).first->second;
}

// Creates the cell's list if needed. `at` throws past the end, and for a negative index too,
// because the cast makes it huge.
void MapBoardData::SetGeneratorDropBlock(BoardPosition pos, int index, std::string_view blockName) {
  AddGeneratorDropList(pos).dropBlocks.at(static_cast<std::size_t>(index)) = DropBlockNamed(blockName);
}

void MapBoardData::SetGeneratorSpecialDropBlock(BoardPosition pos, int index, std::string_view blockName, int prob) {
  AddGeneratorSpecialDropList(pos).dropBlocks.at(static_cast<std::size_t>(index)) = {DropBlockNamed(blockName), prob};
}

// A second square on the same centre is dropped silently, even with another size, so that later
// searches stay unambiguous.
void MapBoardData::AddRotationSlot(bool isGrid, int cx, int cy, int size, bool isClockwork) {
  if (FindSquare(listRotationSlot, cx, cy) != listRotationSlot.end()) return;
  listRotationSlot.emplace_back(isGrid, cx, cy, size, isClockwork);
}

void MapBoardData::RemoveRotationSlot(int cx, int cy) {
  const auto square = FindSquare(listRotationSlot, cx, cy);
  if (square != listRotationSlot.end()) listRotationSlot.erase(square);
}

void MapBoardData::RemoveMovingSlot(int sx, int sy) {
  const auto region =
      FindOnly(listMovingSlot, [=](const auto& each) { return each.startX == sx && each.startY == sy; });
  if (region != listMovingSlot.end()) listMovingSlot.erase(region);
}
