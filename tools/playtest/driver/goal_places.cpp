/*
 * Scores the cells of the running level by place, reading the live board and map through their
 * global pointers. Three goals add to one grid: pieces that must fall out, figures hidden under
 * tiles, and a road from the entrance to its ends. The falling part follows each line of fall
 * downwards, while the road part floods the board twice per end and compares the sums. Points add
 * up, so a cell that serves two goals is worth both.
 */
#include "playtest/driver/goal_places.h"

#include "board/board_manager.h"
#include "board/layers/rock_candy.h"
#include "board/model/map_data.h"
#include "pieces/chip.h"

namespace {

constexpr int kUnreachable = 1000;

/// The cells after this one in its line of fall, up to an exit or the line's end.
std::vector<const Slot*> WayDown(const Slot& from) {
  std::vector<const Slot*> way;
  // The bound on the size ends the walk even where a line of fall leads back into itself. The
  // starting cell is never part of the result.
  for (const Slot* cell = &from; !cell->bringDownEndSlot && way.size() < kBoardCellCount;) {
    cell = cell->GetNearSlotDropDown();
    if (cell == nullptr) break;
    way.push_back(cell);
  }
  return way;
}

int TileLayers(const Slot& cell) { return cell.rockCandy ? cell.rockCandy->Level() : 0; }

/// The fewest tile layers that lie between `start` and each cell, both included.
Grid<int> RoadCosts(const Slot& start) {
  Grid<int> costs(kUnreachable);
  costs[start.Position()] = TileLayers(start);
  for (std::vector<const Slot*> open{&start}; !open.empty();) {
    const Slot& cell = *open.front();
    open.erase(open.begin());
    for (const Side side : Utils::straightSides) {
      const Slot* next = cell[side];
      if (next == nullptr || next->isRailRoad) continue;
      const int cost = costs[cell.Position()] + TileLayers(*next);
      // Equal costs are turned away too; otherwise neighbours without tiles would put each other
      // back on the list for ever. A cell that is reached more cheaply later is queued again, so
      // the order of visits does not affect the result.
      if (cost >= costs[next->Position()]) continue;
      costs[next->Position()] = cost;
      open.push_back(next);
    }
  }
  return costs;
}

void AddRoad(Grid<double>& worth) {
  const BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  const Slot* entrance = board.GetSlot(data.gateEnterX, data.gateEnterY);
  if (entrance == nullptr) return;

  const Grid<int> fromEntrance = RoadCosts(*entrance);
  const std::vector<Ref<Slot>> cells = board.AllSlots();
  for (const Slot* end : cells) {
    if (!data.IsExitPosition(end->x, end->y) && data.blocks[end->Position()] != IBlockType::RescueFriend) continue;
    const Grid<int> fromEnd = RoadCosts(*end);
    for (const Slot* cell : cells) {
      const BoardPosition at = cell->Position();
      // Both sums count the cell's own layers, so they come off once. With 3 from the entrance, 2
      // from the end, 1 layer here and 4 for the cheapest road, the detour is 3 + 2 - 1 - 4 = 0
      // and earns 16; a detour of 1 earns 16 / 3.
      const int detour = fromEntrance[at] + fromEnd[at] - TileLayers(*cell) - fromEntrance[end->Position()];
      if (TileLayers(*cell) > 0) worth[at] += 16.0 / (1 + 2 * std::max(detour, 0));
    }
  }
}

}  // namespace

int StepsToExit(const Slot& from) {
  const std::vector<const Slot*> way = WayDown(from);
  // An empty way means that the piece may already stand on an exit, which gives 0. An exit two
  // cells further down gives 2.
  return (way.empty() ? &from : way.back())->bringDownEndSlot ? static_cast<int>(way.size()) : kUnreachable;
}

Grid<double> GoalPlaces() {
  Grid<double> worth;
  const BoardManager& board = *BoardManager::main;
  for (const Slot* cell : board.AllSlots()) {
    const BoardPosition at = cell->Position();
    const Chip* piece = cell->GetChip();
    if (piece != nullptr && (piece->chipType == ChipType::BringDown || piece->chipType == ChipType::OreoCracker)) {
      // A cell below two such pieces gets 24. The piece's own cell gets nothing from it.
      for (const Slot* below : WayDown(*cell)) worth[below->Position()] += 12;
    }
    // A player sees only hints of where the figures lie, so every tile is worth something.
    if (MapData::main->GetRescueGingerManCount() > 0 && cell->IsExistRockCandy()) {
      worth[at] += board.boardData->rescueGinerManSize[at] == RescueGingerManSize::Null ? 3 : 14;
    }
  }
  if (MapData::main->target == GoalTarget::Ferrow) AddRoad(worth);
  return worth;
}
