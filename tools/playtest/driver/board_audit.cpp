/*
 * Compares the parts of a resting board with each other and names the first disagreement.
 * AuditBoard turns away a busy board, then has AuditPosition check every cell against the model,
 * with AuditPiece and AuditObstacle for what the cell holds. Last come faults that no single cell
 * shows: stray pieces and matches left standing. The helpers return a string literal, or null when
 * all is well, so nobody has to free a complaint.
 */
#include "playtest/driver/board_audit.h"

#include <fmt/format.h>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "board/obstacles/block_interface.h"
#include "core/util/game_pools.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

struct Check {
  bool fails;
  const char* complaint;
};

// Order decides only which complaint is given. Every condition in the list has been evaluated
// before this is called, so an entry cannot rely on an earlier one to guard it against a null
// pointer.
const char* FirstComplaint(std::initializer_list<Check> checks) {
  const auto* failed = std::ranges::find(checks, true, &Check::fails);
  return failed == checks.end() ? nullptr : failed->complaint;
}

// The object must hang directly under the cell, less than half of `slotoffset` from its centre.
bool StandsOn(const Entity& object, const Slot& cell) {
  return object.Parent().Get() == &cell.entity && glm::length(object.LocalPosition()) < BoardManager::slotoffset / 2;
}

// One enabled picture is enough to count as shown, and a piece with no pictures at all counts as
// hidden. The colour is not compared for BringDown pieces. A piece may share its cell only with an
// obstacle of a type that includes one; AuditObstacle checks the reverse.
const char* AuditPiece(const Chip& piece, const Slot& cell, int modelCode) {
  const auto isShown = [](const Ref<SpriteRenderer>& picture) { return picture->Enabled(); };
  return FirstComplaint({
      {piece.GetSlot() != &cell, "its piece names another cell"},
      {!piece.entity.ActiveInHierarchy(), "its piece is inactive"},
      {!StandsOn(piece.entity, cell) || !cell.slotForChip->IsChipResting(), "its piece is elsewhere"},
      {piece.destroying || piece.isCombineBomb, "its piece is still going off"},
      {!piece.canMove || piece.isMuteki || piece.isLockOnCrowMove, "its piece is still held"},
      {std::ranges::none_of(piece.entity.GetAllInChildren<SpriteRenderer>(), isShown), "its piece is hidden"},
      {piece.chipType != ChipType::BringDown && piece.id != modelCode, "the model has another colour"},
      {cell.block && !MapData::IsBlockTypeIncludingChip(cell.block->blockType), "a piece is inside its obstacle"},
  });
}

const char* AuditObstacle(const BlockInterface& obstacle, const Slot& cell) {
  return FirstComplaint({
      {obstacle.slot.Get() != &cell, "its obstacle names another cell"},
      {!StandsOn(obstacle.entity, cell), "its obstacle is elsewhere"},
      {obstacle.destroying, "its obstacle is still breaking"},
      {MapData::IsBlockTypeIncludingChip(obstacle.blockType) && !cell.GetChip(), "its obstacle covers no piece"},
  });
}

const char* AuditPosition(const BoardManager& board, BoardPosition position) {
  const MapBoardData& model = *board.boardData;
  const Slot* cell = board.slots[position];
  if (model.slots[position] != (cell != nullptr)) return "the model and the board disagree on whether it is a cell";
  // Both sides agree that this is a gap, so there is nothing more to check; below this line the
  // cell can be dereferenced.
  if (cell == nullptr) return nullptr;

  const Chip* piece = cell->GetChip();
  const BlockInterface* obstacle = cell->block;
  // Gravity must be on exactly when the cell has no obstacle.
  const char* complaint = FirstComplaint({
      {cell->Position() != position, "it has other coordinates"},
      {cell->entity.Parent() != board.slotGroup, "it is not under the slot group"},
      {cell->entity.LocalPosition() != BoardManager::LocalSlotPosition(position.x, position.y), "it is out of place"},
      {cell->isPausingGravity, "it is paused"},
      {cell->IsControlLock, "it is locked"},
      {cell->gravity != (obstacle == nullptr), "its gravity does not go with its obstacle"},
      {model.blocks[position] != (obstacle != nullptr ? obstacle->blockType : IBlockType::None),
       "the model has another obstacle"},
      {piece == nullptr && model.chips[position] != MapBoardData::kNoChip, "the model has a piece that is not there"},
  });
  // The cell's own complaint goes before its piece's, and the piece's before the obstacle's.
  if (complaint == nullptr && piece != nullptr) complaint = AuditPiece(*piece, *cell, model.chips[position]);
  if (complaint == nullptr && obstacle != nullptr) complaint = AuditObstacle(*obstacle, *cell);
  return complaint;
}

}  // namespace

std::string AuditBoard() {
  const GameMain& game = *GameMain::main;
  // While the game is busy, pieces may rightly be between cells, so the checks below would mean
  // nothing.
  if (!game.CanIWait() || !game.CanISpewCandyFactory() || game.isLockDrop) return "the board is busy";
  for (const BoardPosition position : kBoardCells) {
    if (const char* complaint = AuditPosition(*BoardManager::main, position)) {
      return fmt::format("cell ({}, {}): {}", position.x, position.y, complaint);
    }
  }
  // The walk over the cells finds only pieces that a cell knows of; this finds those that belong
  // to none. Spawned objects without a Chip are passed over.
  for (const Ref<Entity>& object : GamePools::PoolGameBlocks().Spawned()) {
    const Ref<Chip> piece = object->Get<Chip>();
    if (piece && piece->GetSlot() == nullptr) return fmt::format("{} is in no cell", object->name);
  }
  return game.FindSolutions().empty() ? "" : "a match is left standing";
}
