#include "board/cells/slot_for_chip.h"

#include "board/board_manager.h"
#include "pieces/chip.h"
#include "play/game_main.h"

namespace {

constexpr double kRestingSquaredDistance = 1e-10;
/// What the board model shows for an object to bring down, which has no colour.
constexpr int kBringDownCode = 2;

/// Every swipe begins with a tap. If that set the pieces of a ring off again, the board would never take the swipe.
int PresentEvent() { return GameMain::main->eventCount - GameMain::main->tapCount; }

std::size_t TrailIndex(const Slot& cell) { return static_cast<std::size_t>(cell.x * kBoardHeight + cell.y); }

}  // namespace

void SlotForChip::Awake() { slot = entity.Get<Slot>(); }

void SlotForChip::SetChip(Chip* piece) {
  if (piece == nullptr) return;
  // In an exchange the old piece may belong to another holder by now.
  if (chip && chip->parentSlot == this) chip->parentSlot = nullptr;

  Grid<int>& model = BoardManager::main->boardData->chips;
  if (SlotForChip* previous = piece->parentSlot) {
    previous->chip = nullptr;
    model[previous->slot->Position()] = MapBoardData::kNoChip;
  }
  chip = piece;
  trail = {};
  piece->parentSlot = this;
  if (piece->entity.Parent()) piece->entity.SetParent(&entity);
  model[slot->Position()] = piece->chipType == ChipType::BringDown ? kBringDownCode : piece->id;
}

bool SlotForChip::IsChipResting() const {
  return chip && SquaredDistance(chip->entity.Position(), entity.Position()) < kRestingSquaredDistance;
}

bool SlotForChip::HasChipLeft(const Slot& cell) const {
  return trail.event == PresentEvent() && trail.cells.test(TrailIndex(cell));
}

void SlotForChip::DropChipInto(Slot& cell) {
  const int event = PresentEvent();
  Trail longer = trail.event == event ? trail : Trail{.event = event};
  longer.cells.set(TrailIndex(*slot));
  cell.SetChip(chip);
  cell.slotForChip->trail = longer;
}
