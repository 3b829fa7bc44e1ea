// What the goal modes add to a board: the road's gates, jelly, milk and hidden figures.

#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "pieces/spawn/content_assistant.h"
#include "play/game_main.h"

namespace {

// Destroys the earlier object first, so building again leaves no second copy. MoveNextMap empties
// the gate members before it builds the next board, so there the old gates survive and slide away
// with their cells.
void Replace(Ref<Entity>& object, std::string_view templateName, Entity& parent) {
  if (object) object->Destroy();
  object = ContentAssistant::main->GetItem(templateName);
  object->SetParent(&parent, false);
}

/// Beside its cell, outside the board. The gate is drawn for the top row.
void PlaceGate(Entity& gate, int x, int y) {
  gate.SetLocalPosition(BoardManager::LocalSlotPosition(x, y));
  const bool isAtEdge = x == 0 || y == 0 || x == kBoardWidth - 1 || y == kBoardHeight - 1;
  if (!isAtEdge) return;
  const Vec2 outward = BoardManager::SideStep(BoardManager::main->GetGateDirection(x, y));
  // The top row's outward angle of 90 comes out as 0 here, the way the gate is drawn. On the right
  // edge the angle is 0, so the gate is turned by -90.
  gate.SetLocalPosition(gate.LocalPosition() + outward).SetLocalRotation(AngleOf(outward) - 90);
}

}  // namespace

void BoardManager::GenerateGoalLayers() {
  switch (MapData::main->target) {
    case GoalTarget::Ferrow: GenerateFerrowGate(); break;
    case GoalTarget::Jelly: GenerateJelly(); break;
    case GoalTarget::CollectCracker: GenerateMilkTileFirst(); break;
    default: break;
  }
  if (MapData::main->GetRescueGingerManCount() > 0) GenerateRescueGingerMan();
}

// Rows are tested before columns, so the corner (0, 0) answers Bottom, not Left. An inner cell
// would answer Right, so PlaceGate has to check for the edge first.
Side BoardManager::GetGateDirection(int gateX, int gateY) const {
  if (gateY == 0) return Side::Bottom;
  if (gateY == height - 1) return Side::Top;
  return gateX == 0 ? Side::Left : Side::Right;
}

void BoardManager::GenerateFerrowGate() {
  MapBoardData& model = *boardData;
  // An exit leads to the next board, so the last has none.
  if (CurrentMapIndex + 1 == MapData::main->SubMapCount()) model.gateExitX = model.gateExitY = -1;
  // Must follow the clearing above, which writes to the board data itself: with 3 boards, index 2
  // gives 2 + 1 == 3 and loses its exit. An entrance that counts as the exit gets neither gate.
  if (model.IsExitPosition(model.gateEnterX, model.gateEnterY)) return;

  if (GetSlot(model.gateEnterX, model.gateEnterY)) {
    Replace(objFerrowGateEnter, "FerrowGate", *slotGroup);
    PlaceGate(*objFerrowGateEnter, model.gateEnterX, model.gateEnterY);
    StartEffectFerrowGateFillMilk(true);
  }
  if (GetSlot(model.gateExitX, model.gateExitY)) {
    Replace(objFerrowGateExit, "FerrowGate", *slotGroup);
    PlaceGate(*objFerrowGateExit, model.gateExitX, model.gateExitY);
    Replace(objFerrowGateExitArrow, "Eff_straw_arrow2", *objFerrowGateExit);
    objFerrowGateExitArrow->SetLocalRotation(180);
  }
}

void BoardManager::StartEffectFerrowGateFillMilk(bool isEnterGate) {
  if (!isEnterGate && objFerrowGateExitArrow) objFerrowGateExitArrow->Destroy();
  const Ref<Entity> gate = isEnterGate ? objFerrowGateEnter : objFerrowGateExit;
  if (!gate) return;
  const Ref<Entity> gush = ContentAssistant::main->GetItem("Eff_QXmode_fillmilk");
  gush->SetParent(gate, false);
  gush->SetLocalRotation(isEnterGate ? 0 : 180);
}

void BoardManager::GenerateJelly() {
  // Cleared before the layers are made, because the board takes no input while this is false.
  Slot::isFirstJellyComplete = false;
  for (const Ref<Slot>& cell : AllSlots()) cell->GenerateJellyLayer();
}

void BoardManager::GenerateJellyFirst() {
  const std::vector<Ref<Slot>> cells = AllSlots();
  for (const Ref<Slot>& cell : cells) {
    if (boardData->jellyTile[cell->Position()]) cell->PaintJellyFirst();
  }
  // With no jelly on its way there is nothing for the level to wait for.
  if (std::ranges::none_of(cells, &Slot::IsPaintedJelly)) Slot::isFirstJellyComplete = true;
}

void BoardManager::GenerateEmptyTile() {
  for (const Ref<Slot>& cell : AllSlots()) {
    cell->GenerateEmptyLayer();
    const IBlockType type = boardData->blocks[cell->Position()];
    if (type == IBlockType::PastryBag || IsBetween(type, IBlockType::CandyFactory_1, IBlockType::CandyFactory_6)) {
      cell->EnableEmptyLayer();
    }
  }
}

void BoardManager::GenerateMilkTileFirst() {
  // A reference into GameMain, so the assignments below update the game's own height. Tiles in
  // rows 0 and 2 give 2; no tiles at all give 0.
  int& milkHeight = GameMain::main->curOreoMilkHeight = 0;
  for (const Ref<Slot>& cell : AllSlots()) {
    if (!boardData->milkTile[cell->Position()]) continue;
    milkHeight = std::max(milkHeight, cell->y);
    cell->FillMilkTile();
  }
}

// Fills the row whatever milkTile says, and leaves curOreoMilkHeight as it was.
void BoardManager::GenerateMilkTileRow(int row) {
  for (int x = 0; x < width; ++x) {
    if (const Ref<Slot> cell = GetSlot(x, row)) cell->FillMilkTile();
  }
}

void BoardManager::GenerateRescueGingerMan() {
  ObjRescueGingerMan.clear();
  rescueGingerManGroup = slotGroup->AddChild("Hidden figures");

  // As read, the grid marks only each figure's top-left cell.
  const Grid<RescueGingerManSize> anchors = boardData->rescueGinerManSize;
  // The sizes come from the copy because the loop writes into the model's grid. Read from there, a
  // covered cell would pass for the corner of a further figure.
  for (const BoardPosition anchor : kBoardCells) {
    const RescueGingerManSize size = anchors[anchor];
    if (size == RescueGingerManSize::Null) continue;
    const CellRect area{anchor.x, anchor.y, Utils::GetRescueGingerManSizeWidth(size),
                        Utils::GetRescueGingerManSizeHeight(size)};
    for (const BoardPosition cell : area.Cells()) {
      boardData->rescueGinerManSize[cell] = size;
      boardData->rescueGingerManSubPosX[cell] = cell.x - anchor.x;
      // Rows count upwards, so this offset is turned round to count down from the top. With the
      // corner at (2, 5), cell (3, 4) stores 1 and 1, which lead back to the corner as (3 - 1, 4 +
      // 1).
      boardData->rescueGingerManSubPosY[cell] = anchor.y - cell.y;
    }

    // The longer side comes first in the template's name, so 1x2 and 2x1 share Eff_Saveginger_21.
    // The quarter turn below is for the wider one.
    Entity& figure = *ContentAssistant::main->GetItem(
        fmt::format("Eff_Saveginger_{}{}", std::max(area.width, area.height), std::min(area.width, area.height)));
    figure.name = fmt::format("{}x{}", anchor.x, anchor.y);
    figure.SetParent(rescueGingerManGroup, false);
    figure.SetLocalPosition((LocalSlotPosition(area.left, area.top) + LocalSlotPosition(area.Right(), area.Bottom())) /
                            2.0);
    figure.SetLocalRotation(area.height < area.width ? 90 : 0);
    ObjRescueGingerMan[anchor] = figure;
  }
}
