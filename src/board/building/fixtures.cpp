// What is fixed to the cells: tunnels, walls and rails.

#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/wall.h"

namespace {

/// The straight sides that a tunnel closes, by its code from 1.
constexpr std::array<std::array<Side, 2>, 6> kTunnelWalls{{
    {Side::Top, Side::Bottom},
    {Side::Left, Side::Right},
    {Side::Top, Side::Right},
    {Side::Top, Side::Left},
    {Side::Left, Side::Bottom},
    {Side::Right, Side::Bottom},
}};

// Rotations in degrees for the two ends of a jump in the rail: `entry` for the cell it leaves
// from, `exit` for the one it lands on.
struct PortalAngles {
  double entry;
  double exit;
};

/// By the code of the rail's picture, from 1.
constexpr std::array<PortalAngles, 16> kPortalAngles{{
    {270, 90},
    {90, 270},
    {180, 0},
    {0, 180},
    {270, 180},
    {180, 90},
    {90, 0},
    {0, 270},
    {180, 270},
    {270, 0},
    {0, 90},
    {90, 180},
    {270, 90},
    {90, 270},
    {180, 0},
    {0, 180},
}};

// The colour may run past the last one and wraps round. The picture's code picks the row and
// `angle` the end: code 5 reads row 4, so 270 for an entry and 180 for an exit. A code outside 1
// to 16 leaves the rotation as the template has it.
void AddPortal(Slot& cell, int color, double PortalAngles::*angle) {
  const std::string_view letter = BoardManager::chipTypesSimple.at(static_cast<std::size_t>(color % kColorCount));
  Entity& portal = cell.AddItem(fmt::format("EffPotal{}", letter));
  const int code = BoardManager::main->boardData->railImage[cell.Position()];
  if (code >= 1 && code <= std::ssize(kPortalAngles)) {
    portal.SetLocalRotation(kPortalAngles.at(static_cast<std::size_t>(code - 1)).*angle);
  }
}

Ref<Wall> AddWall(Slot& cell, Side side) {
  const bool isOnTop = side == Side::Top;
  // Half a step is 34, which puts the wall on the edge shared with the neighbour. Any side but Top
  // is treated as an upright wall.
  Entity& object = cell.AddItem("Wall", BoardManager::SideStep(side) / 2.0).SetLocalRotation(isOnTop ? -90 : 0);
  object.name = fmt::format("Wall{}_{}x{}", isOnTop ? 'H' : 'V', cell.x, cell.y);
  const Ref<Wall> wall = object.Get<Wall>();
  // Wall::Initialize runs later, from RefreshWall, so these three must be filled in by then.
  wall->h = isOnTop;
  wall->x = cell.x;
  wall->y = cell.y;
  return wall;
}

}  // namespace

void BoardManager::RefreshNearSlots() {
  // All cells are linked before any link is cut; linking a cell after its walls were applied could
  // restore what they had closed. Gravity is worked out last, from the finished links.
  for (const Ref<Slot>& cell : AllSlots()) cell->LinkNeighbours();
  RefreshTunnelWall();
  RefreshWall();
  SlotGravity::Reshading();
}

void BoardManager::RefreshWall() {
  for (const Ref<Wall>& wall : listWall) {
    if (wall) wall->Initialize();
  }
}

void BoardManager::RefreshTunnelWall() {
  for (const Ref<Slot>& cell : AllSlots()) {
    const int code = boardData->tunnel[cell->Position()];
    if (code == 0) continue;
    // Any code but 0 closes the slanted sides. Codes 1 to 6 close two straight ones as well: code
    // 3 closes Top and Right.
    for (const Side side : Utils::slantedSides) cell->SetWall(side);
    if (code < 1 || code > std::ssize(kTunnelWalls)) continue;
    for (const Side side : kTunnelWalls.at(static_cast<std::size_t>(code - 1))) cell->SetWall(side);
  }
}

void BoardManager::GenerateWalls() {
  listWall.clear();
  for (const Ref<Slot>& cell : AllSlots()) {
    // A wall is stored with the cell to its left or below it, so the last column has none on its
    // right and the top row none above.
    if (boardData->wallsV[cell->Position()] && cell->x < width - 1) listWall.push_back(AddWall(*cell, Side::Right));
    if (boardData->wallsH[cell->Position()] && cell->y < height - 1) listWall.push_back(AddWall(*cell, Side::Top));
  }
  RefreshWall();
}

void BoardManager::GenerateDropWalls() {
  // `flag` refers to the board model: a drop wall that lacks a cell on either side is also
  // switched off there. Otherwise both cells are marked, each on the side facing the other.
  const auto build = [this](bool& flag, BoardPosition at, Side side) {
    const Ref<Slot> cell = GetSlot(at);
    const Ref<Slot> other = GetNearSlot(at.x, at.y, side);
    flag = flag && cell && other;
    if (!flag) return;
    cell->SetDropWall(side);
    other->SetDropWall(Utils::MirrorSide(side));
  };
  for (const BoardPosition at : kBoardCells) {
    build(boardData->dropWallsH[at], at, Side::Top);
    build(boardData->dropWallsV[at], at, Side::Right);
  }
}

void BoardManager::SetRailSlot() {
  listRailStartSlot.clear();
  const auto& links = boardData->dicRailNextPosition;
  int portalColor = Random::Cosmetic().Range(0, kColorCount);
  for (const Ref<Slot>& start : AllSlots()) {
    // Cells that an earlier walk has marked are skipped, so a closed loop enters the list once.
    if (!boardData->rail[start->Position()] || start->isRailRoad) continue;
    listRailStartSlot.push_back(start);

    // Follows the links and marks cells on the way. It stops at a missing cell, at a cell without
    // a link, or on reaching a marked one, which keeps a loop from being walked for ever.
    for (Slot* cell = start; cell != nullptr && !cell->isRailRoad; cell = cell->railNextSlot) {
      const auto link = links.find(cell->Position());
      if (link == links.end()) break;
      cell->isRailRoad = true;
      Slot* next = cell->railNextSlot = GetSlot(link->second);
      // A step to one of the eight surrounding cells needs no portals. From (2, 3) to (6, 3) is 4
      // columns, so that jump gets a pair.
      if (next == nullptr || (std::abs(next->x - cell->x) <= 1 && std::abs(next->y - cell->y) <= 1)) continue;
      AddPortal(*cell, portalColor, &PortalAngles::entry);
      // The colour advances only after the exit, so both ends of a jump match and the next jump
      // gets another colour.
      AddPortal(*next, portalColor++, &PortalAngles::exit);
    }
  }
}
