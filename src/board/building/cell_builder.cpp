/*
 * Builds the cells of a board under a fresh slot group. GenerateSlots points the generator maps at
 * the model's lists, has GenerateSlot make and register a cell for each position in use, and then
 * draws the frames. Only when all cells are in `slots` does it initialise them, so that each can
 * find its neighbours. FitScreen runs on as a routine and scales the whole group later.
 */
#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/cells/slot_generator.h"
#include "board/cells/slot_teleport.h"
#include "board/model/map_data.h"
#include "pieces/spawn/content_assistant.h"
#include "play/game_main.h"

namespace {

constexpr double kMarkerDistance = 48;
constexpr Vec2 kCowBellPlace{0, 23};
constexpr double kScreenFitDelay = 1;
constexpr double kNarrowAspect = 9.0 / 16;
constexpr double kNarrowScale = 0.84;

/// How many columns lie between the leftmost and the rightmost cell, both included.
int UsedWidth(const MapBoardData& board) {
  // Both bounds start beyond the opposite edge, so the first cell found sets them both.
  int left = kBoardWidth;
  int right = -1;
  for (const BoardPosition cell : kBoardCells) {
    if (!board.slots[cell]) continue;
    left = std::min(left, cell.x);
    right = std::max(right, cell.x);
  }
  // Cells in columns 1 to 6 give 6 - 1 + 1 = 6. A board without cells leaves right below left and
  // counts as full width.
  return right < left ? kBoardWidth : right - left + 1;
}

// Entries of a std::map stay where they are when others come or go, so the pointers hold for as
// long as the board model keeps its lists. A generator can thus change position without its list
// being copied.
template <typename List>
std::map<BoardPosition, List*> PointersTo(std::map<BoardPosition, List>& lists) {
  std::map<BoardPosition, List*> pointers;
  for (auto& [cell, list] : lists) pointers[cell] = &list;
  return pointers;
}

/// An arrow beside the cell that points the way its pieces fall.
void AddMarker(Slot& cell, std::string_view templateName, Side side) {
  constexpr std::array<double, 4> kAngles{0, 90, -90, 180};  // by DropDirection
  // Normalising first puts the marker 48 from the centre on whichever side it lies, instead of a
  // whole cell step of 68.
  const Vec2 place = Normalized(BoardManager::SideStep(side)) * kMarkerDistance;
  cell.AddItem(templateName, place).SetLocalRotation(kAngles.at(static_cast<std::size_t>(cell.dropDirection)));
}

void MarkBringDownCell(BoardManager& board, Slot& cell) {
  const Side upstream = cell.GetSideSlotHead();
  if (board.bringDownGenerator[cell.Position()]) AddMarker(cell, "BringDownStartInfo", upstream);
  if (!board.boardData->bringDownGoal[cell.Position()]) return;

  cell.bringDownEndSlot = true;
  // When bringing down is the goal, the exit gets an arrow on the side opposite to the head. With
  // other goals it gets a bell, and the target height rises to the highest such cell.
  if (MapData::main->target == GoalTarget::BringDown) {
    AddMarker(cell, "BringDownEndInfo", Utils::MirrorSide(upstream));
  } else {
    GameMain::main->targetOreoMilkHeight = std::max(GameMain::main->targetOreoMilkHeight, cell.y);
    board.listCowBell.emplace_back(cell.AddItem("CowBell", kCowBellPlace));
  }
}

}  // namespace

void BoardManager::GenerateSlots() {
  slotGroup = Entity::Create("Slots");
  // With an even number of columns the middle falls between two cells, so the group moves by half
  // a step: columns 0 to 7 make 8, and the shift is 34.
  if (UsedWidth(*boardData) % 2 == 0) slotGroup->SetPosition({slotoffset / 2, 0});

  dicGeneratorDrop = PointersTo(boardData->dicGeneratorDropBlock);
  dicGeneratorSpecialDrop = PointersTo(boardData->dicGeneratorSpecialDropBlock);
  // Written through the pointers, so the totals are stored in the board model's own lists.
  for (auto& [cell, list] : dicGeneratorSpecialDrop) list->totalProb = list->SumOfWeights();
  bringDownGenerator = boardData->bringDownGenerator;
  slots = {};

  for (const BoardPosition cell : kBoardCells) {
    // In digging levels, holes become real cells with a blank block. This changes the model
    // itself, before GenerateBlocks reads it. The width above was measured without these added
    // cells.
    if (!boardData->slots[cell] && MapData::main->target == GoalTarget::Digging) {
      boardData->slots[cell] = true;
      boardData->blocks[cell] = IBlockType::DiggingBlank;
    }
    if (boardData->slots[cell]) GenerateSlot(cell);
  }

  DrawBoardOutline();
  for (MapDataMovingSlot& region : boardData->listMovingSlot) DrawMovingSlotOutlineEffect(region);
  for (MapDataRotationSlot& square : boardData->listRotationSlot) DrawRotationSlotOutlineEffect(square);
  for (const Ref<Slot>& cell : AllSlots()) cell->Initialize();
  StartRoutine(FitScreen());
}

Slot& BoardManager::CreateSlot(std::string_view templateName, BoardPosition cell) {
  Entity& object = *ContentAssistant::main->GetItem(templateName);
  object.name = fmt::format("Slot_{}x{}", cell.x, cell.y);
  object.SetParent(slotGroup, false);
  // Set after the parent, because the position is relative to the slot group.
  object.SetLocalPosition(LocalSlotPosition(cell.x, cell.y)).SetLocalScale(1);

  Slot& slot = *object.Get<Slot>();
  slot.x = cell.x;
  slot.y = cell.y;
  return slot;
}

void BoardManager::GenerateSlot(BoardPosition cell) {
  const MapBoardData& model = *boardData;
  Slot& slot = CreateSlot(model.rail[cell] ? "SlotEmptyRail" : "SlotEmpty", cell);
  if (!model.rail[cell]) {
    // Cells that share an edge differ by 1 in this sum, so they get different backgrounds: (2, 3)
    // gives 1 and (3, 3) gives 0.
    slot.SetSlotBackground((cell.x + cell.y) % 2);
    slot.GenerateRockCandy(model.rockCandyTile[cell]);
  }
  // Must precede MarkBringDownCell, which reads the drop direction for its arrows and the side
  // they stand on.
  slot.SetDropDirection(model.dropDirection[cell]);
  slot.SetDropLock(model.dropLock[cell]);
  slot.isSafeObs = model.safeObsSlot[cell];

  if (model.HasGenerator(cell)) slot.entity.Add<SlotGenerator>();
  if (model.teleport[cell] > 0) slot.entity.Add<SlotTeleport>(model.teleport[cell]);
  if (MapData::main->HasBringDownCells()) MarkBringDownCell(*this, slot);
  slots[cell] = slot;
}

Routine BoardManager::FitScreen() {
  co_await Seconds(kScreenFitDelay);
  // The group may have been removed during the wait. An aspect of 0.5 is below 0.5625 and gives
  // the scale 0.84; 0.6 gives 1.
  if (slotGroup) slotGroup->SetLocalScale(Screen::Aspect() < kNarrowAspect ? kNarrowScale : 1);
}
