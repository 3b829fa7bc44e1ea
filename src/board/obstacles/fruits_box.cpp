/*
 * Holds a cell until RemoveBlock frees it, and lets a drag helper look up the cell of the box or
 * piece it is attached to.
 */
#include "board/obstacles/fruits_box.h"

#include "board/cells/slot_gravity.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/chip.h"
#include "pieces/spawn/content_assistant.h"

namespace {

constexpr double kCrushEffectTime = 1;

}  // namespace

void FruitsBox::Initialize() {
  OccupyCell();
  // OccupyCell closes the cell without reshading, so that is done here.
  SlotGravity::Reshading();
}

void FruitsBox::RemoveBlock() {
  // LeaveCell sets `destroying`, so a second call does nothing.
  if (destroying) return;
  const Ref<Entity> effect = ContentAssistant::main->GetItem("BlockCrush", entity.Position());
  tween::Delay(*effect, kCrushEffectTime, [effect] { effect->Destroy(); });
  LeaveCell();
  // The box goes back to its pool instead of being destroyed, and OnDespawned clears the flag for
  // its next use.
  SpawnPool::Despawn(entity);
}

void FruitsBoxDragEnable::Start() {
  if (entity.Get<FruitsBox>()) {
    putType = PutType::FruitsBox;
  } else if (entity.Get<Chip>()) {
    putType = PutType::Chip;
  }
}

void FruitsBoxDragEnable::SetParentSlot() {
  if (putType == PutType::FruitsBox) parentSlot = entity.Get<FruitsBox>()->slot;
  if (putType == PutType::Chip) parentSlot = entity.Get<Chip>()->GetSlot();
}
