// What regions, the dig scroll and the step to the next board all do to cells.

#include "board/board_manager.h"
#include "board/cells/slot_generator.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/slot_teleport.h"
#include "board/cells/wall.h"
#include "board/obstacles/block_interface.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/chip.h"

namespace {

// Accepts null, so RetireSlot can pass on parts that a cell doesn't have.
void Halt(Component* component) {
  if (component == nullptr) return;
  component->StopAllRoutines();
  component->SetEnabled(false);
}

void ReturnPooledObjects(const Entity& parent) {
  // Walks over a copy of the list, since Despawn may take the child out of its parent. A pooled
  // child goes back whole; only others are searched further.
  for (Entity* child : std::vector(parent.Children())) {
    SpawnPool::IsSpawned(*child) ? SpawnPool::Despawn(*child) : ReturnPooledObjects(*child);
  }
}

}  // namespace

double BoardManager::MoveSlot(int fromX, int fromY, int targetX, int targetY, double movingTime, Ease easeType) {
  const BoardPosition from(fromX, fromY);
  const BoardPosition target(targetX, targetY);
  const Ref<Slot> cell = GetSlot(from);
  // Nothing changes for a missing cell or a move to the same place, yet the caller still gets a
  // time that it can wait for.
  if (!cell || from == target) return movingTime;

  MapBoardData& model = *boardData;
  // The target's old content is overwritten, so a caller that shifts several cells must vacate
  // each target first. The data changes at once; only the picture takes time to arrive.
  slots[target] = std::exchange(slots[from], nullptr);
  model.slots[target] = std::exchange(model.slots[from], false);
  model.chips[target] = std::exchange(model.chips[from], MapBoardData::kNoChip);
  model.blocks[target] = std::exchange(model.blocks[from], IBlockType::None);
  model.tunnel[target] = std::exchange(model.tunnel[from], 0);
  model.safeObsSlot[target] = model.safeObsSlot[from];
  cell->x = targetX;
  cell->y = targetY;

  const Vec2 place = LocalSlotPosition(targetX, targetY);
  // Time grows with the cube root of the distance: a move of 8 times slotoffset takes twice
  // movingTime, not 8 times.
  const double time = movingTime * std::cbrt(glm::distance(cell->entity.LocalPosition(), place) / slotoffset);
  tween::LocalMove(cell->entity, place, time).SetEase(easeType);
  return time;
}

void BoardManager::SeatSlot(Slot& cell) const {
  // A tween left running would pull the cell away again from the place set below.
  tween::Kill(cell.entity);
  if (cell.entity.Parent() != slotGroup) cell.entity.SetParent(slotGroup, false);
  cell.entity.SetLocalPosition(LocalSlotPosition(cell.x, cell.y)).SetLocalRotation(0).SetLocalScale(1);
}

// Generators belong to positions in the model, not to cells. After a turn, a cell that left such a
// position has its component disabled, and one that arrived there has it enabled or added.
void BoardManager::AlignGenerator(Slot& cell) const {
  cell.generator = boardData->HasGenerator(cell.Position());
  if (const Ref<SlotGenerator> generator = cell.entity.Get<SlotGenerator>()) {
    generator->SetEnabled(cell.generator);
  } else if (cell.generator) {
    cell.entity.Add<SlotGenerator>();
  }
}

void BoardManager::PinWalls() const {
  for (const Ref<Wall>& wall : listWall) {
    // The list may still name walls that are gone.
    if (wall) wall->entity.SetParent(slotGroup);
  }
}

void BoardManager::RetireSlot(Slot& cell) {
  if (const Ref<Chip> piece = cell.GetChip()) piece->ParentRemove();
  Halt(cell.block);
  Halt(cell.slotGravity);
  Halt(cell.entity.Get<SlotGenerator>());
  Halt(cell.entity.Get<SlotTeleport>());
}

void BoardManager::Discard(Entity& cells) {
  // Pooled objects are handed back before Destroy, which would otherwise take them along with the
  // cells.
  ReturnPooledObjects(cells);
  cells.SetActive(false);
  cells.Destroy();
}

// Takes 2 * kLiftTime + 0.5 seconds, and the object has to exist throughout, as it is used again
// after the first wait.
Routine BoardManager::TweenScaleSlot(Ref<Entity> obj, Ease easeType) {
  tween::Scale(*obj, kLiftedScale, kLiftTime).SetEase(easeType);
  co_await Seconds(kLiftTime + 0.5);
  tween::Scale(*obj, 1, kLiftTime);
  co_await Seconds(kLiftTime);
}
