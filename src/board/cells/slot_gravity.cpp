#include "board/cells/slot_gravity.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

/// Pieces slide on every board but one whose columns are all open from the bottom up to a portal that feeds them.
bool NeedsSlides(const BoardManager& board) {
  for (int x = 0; x < kBoardWidth; ++x) {
    for (int y = 0; y < kBoardHeight; ++y) {
      const Slot* cell = board.GetSlot(x, y);
      if (cell == nullptr) return true;
      if (cell->teleportTarget && !cell->block) break;
      if (!cell->gravity || !cell->GetNearSlotDropUp() || cell->isPausingGravity) return true;
    }
  }
  return false;
}

}  // namespace

void SlotGravity::Awake() {
  slot = entity.Get<Slot>();
  slotForChip = entity.Get<SlotForChip>();
}

bool SlotGravity::GravityReaction() {
  SlotForChip& holder = *slotForChip;
  // An obstacle over the piece holds it in place.
  if (!holder.chip || slot->block || !GameMain::main || !GameMain::main->CanIGravity()) return false;

  // On a resting board these three looks are all that a cell does in a frame.
  const Slot& cell = *slot;
  Slot* ahead = cell.GetNearSlotDropDown();
  Slot* left = cell.GetNearSlotDropDownLeft();
  Slot* right = cell.GetNearSlotDropDownRight();
  const bool falls = CanFallInto(ahead);
  const bool slidesLeft = !falls && CanSlideInto(left);
  const bool slidesRight = !falls && CanSlideInto(right);
  if (!(falls || slidesLeft || slidesRight) || !holder.chip->canMove || !holder.IsChipResting()) return false;

  if (falls) {
    holder.DropChipInto(*ahead);
  } else {
    const bool goesLeft = slidesLeft && (!slidesRight || Random::Value() < 0.5);
    holder.DropChipInto(goesLeft ? *left : *right);
  }
  return falls;
}

bool SlotGravity::CanFallInto(const Slot* cell) const {
  return cell != nullptr && !cell->slotForChip->chip && cell->gravity && !cell->isPausingGravity &&
         !slotForChip->HasChipLeft(*cell);
}

bool SlotGravity::CanSlideInto(const Slot* cell) const {
  return CanFallInto(cell) && !slot->DropLock && cell->GetShadow() && !cell->GetChipShadow();
}

void SlotGravity::Shading() { shadow = !BoardManager::main || NeedsSlides(*BoardManager::main); }

void SlotGravity::Reshading() {
  const BoardManager* board = BoardManager::main;
  if (board == nullptr || !board->slotGroup) return;
  const bool slides = NeedsSlides(*board);
  for (const BoardPosition position : kBoardCells) {
    const Slot* cell = board->GetSlot(position);
    if (cell != nullptr && cell->slotGravity) cell->slotGravity->shadow = slides;
  }
}
