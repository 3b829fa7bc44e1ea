/*
 * Hands a resting, movable piece over to the target cell looked up at start, once that cell is
 * empty, this one has no block, gravity may run and `delay` has passed since the last hand-over.
 */
#include "board/cells/slot_teleport.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/chip.h"
#include "play/game_main.h"

void SlotTeleport::Start() {
  slot = entity.Get<Slot>();
  Initialize();
}

void SlotTeleport::Initialize() {
  target = BoardManager::main->GetSlot(ConvertIDtoPosition(targetID));
  if (target) target->teleportTarget = true;
}

BoardPosition SlotTeleport::ConvertIDtoPosition(int id) {
  constexpr int kCodesPerRow = 12;
  // Taking 1 off first keeps code 12 in row 0, at (11, 0), and puts 13 at (0, 1).
  const int y = static_cast<int>(std::floor((id - 1.0) / kCodesPerRow));
  return {id - 1 - kCodesPerRow * y, y};
}

void SlotTeleport::Update() {
  if (!target || target->GetChip() || slot->block || !GameMain::main->CanIGravity()) return;
  const SlotForChip& holder = *slot->slotForChip;
  if (!holder.IsChipResting() || !holder.chip->canMove || Time::Now() < lastTime + delay) return;

  lastTime = Time::Now();
  AnimationAssistant::main->TeleportChip(holder.chip, target);
}
