/*
 * Builds the playable board from the current board model, after taking down the old one.
 * CreateBoard fixes the order: cells come first because every later step looks them up, obstacles
 * and walls follow, then plain pieces, and then the specials that replace some of these. The level
 * controller is enabled only when everything stands.
 */
#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "board/model/map_data.h"
#include "core/util/game_pools.h"
#include "pieces/chip.h"
#include "play/game_main.h"

void BoardManager::StartBoard() {
  CurrentMapIndex = 0;
  CreateBoard();
}

void BoardManager::CreateBoard() {
  // Must run before boardData is replaced, since it clears the region effects of the old board
  // through that pointer.
  RemoveBoard();
  boardData = MapData::main->ShareCurrentMapBoardData();
  boardData->InitForGamePlay();
  GameMain::ResetBoard();
  // StartBoard sets the index to 0, so a level's first board gets this reset and boards with a
  // higher index do not.
  if (CurrentMapIndex == 0) GameMain::Reset();

  GenerateSlots();
  GenerateBlocks();
  SetYarnBlocks();
  RefreshTunnelWall();
  GenerateWalls();
  GenerateDropWalls();
  GenerateChips();
  GeneratePowerups();
  SetRailSlot();
  GenerateGoalLayers();
  DrawTutorialOutlineEffect();

  GameMain::main->SetEnabled(true);
  GameMain::main->EventCounter();
}

void BoardManager::RemoveBoard() {
  RemoveTutorialOutlineEffect();
  listRailStartSlot.clear();
  if (slotGroup) {
    GamePools::DespawnEffectsAndBlocks();
    for (MapDataRegion& region : boardData->listMovingSlot) region.ClearEffects();
    for (MapDataRegion& region : boardData->listRotationSlot) region.ClearEffects();
    // Until the end of the frame its generators would otherwise go on, and fill the next board.
    slotGroup->SetActive(false);
    slotGroup->Destroy();
    slotGroup = nullptr;
  }
  if (rescueGingerManGroup) rescueGingerManGroup->Destroy();
  rescueGingerManGroup = nullptr;
  // Empties the grid, so that lookups no longer find cells of the destroyed group.
  slots = {};
}

// The lists are emptied first because CompatibleCreateBlock only appends; otherwise entries of the
// previous board would stay among the new ones.
void BoardManager::GenerateBlocks() {
  listCrowBlock.clear();
  listCandyFactory.clear();
  listPastryBag.clear();
  listSlime.clear();
  listMilkCarton.clear();
  remainRescueFriendInBoard = 0;
  for (const Ref<Slot>& cell : AllSlots()) {
    const BoardPosition at = cell->Position();
    CompatibleCreateBlock(at.x, at.y, boardData->blocks[at], boardData->param1[at], boardData->param2[at]);
  }
  SlotGravity::Reshading();
}

void BoardManager::GenerateChips() {
  // Has to come before the loop, which reads the colours from `chips`.
  boardData->FirstChipGeneration();
  for (const Ref<Slot>& cell : AllSlots()) {
    if (!MapData::LeavesRoomForChip(boardData->blocks[cell->Position()])) continue;
    const Ref<Chip> piece = GetNewSimpleChip(cell->x, cell->y, {}, boardData->chips[cell->Position()]);
    // A colour id outside 0 to 5 makes no piece, hence the test. A piece that was made is set to
    // the origin of its parent.
    if (piece) piece->entity.SetLocalPosition({});
  }
}

// Runs after GenerateChips because AddPowerup replaces the piece that is there and, with its
// default argument, keeps that piece's colour.
void BoardManager::GeneratePowerups() {
  for (const Ref<Slot>& cell : AllSlots()) {
    const Powerup powerup = boardData->powerUps[cell->Position()];
    // A piece inside a solid obstacle could match for ever, since the obstacle takes every hit meant for it.
    if (powerup != Powerup::None && MapData::LeavesRoomForChip(boardData->blocks[cell->Position()])) {
      AddPowerup(cell->x, cell->y, powerup);
    }
  }
}
