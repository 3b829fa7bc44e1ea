/*
 * Gives obstacles their common life in a cell, from PutOn through hits to LeaveCell or Vanish.
 * LeaveCell undoes what PutOn and OccupyCell did to the cell, and clears the board model too. Hits
 * are told apart by the game's event count, and crush effects come from a pool under a shared
 * name.
 */
#include "board/obstacles/block_interface.h"

#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "core/util/game_pools.h"
#include "engine/base/hasher.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animator.h"
#include "engine/scene/spawn_pool.h"
#include "play/game_main.h"

namespace {

constexpr double kCrushEffectTime = 3;

}  // namespace

void BlockInterface::Awake() {
  if (!TemplateCrushPoolObject) return;
  SpawnPool& pool = GamePools::PoolGamePlaying();
  // Obstacles with the same effect name share one pool entry, which the first to wake sets up.
  if (!pool.Has(crushPoolObjectName)) pool.Set(crushPoolObjectName, TemplateCrushPoolObject);
}

void BlockInterface::OnDespawned() {
  // A reused object would otherwise still count as leaving.
  destroying = false;
  if (const Ref<SpriteRenderer> sprite = entity.Get<SpriteRenderer>()) sprite->color = {};
}

void BlockInterface::HashState(Hasher& hasher) const {
  hasher.Add(static_cast<int>(blockType));
  hasher.Add(destroying);
}

void BlockInterface::PutOn(Slot& cell, IBlockType type) {
  blockType = type;
  slot = cell;
  cell.SetBlock(this);
  // Comes last, because overrides reach the cell through `slot`.
  Initialize();
}

void BlockInterface::Crush() {
  destroying = true;
  if (slot) BoardManager::main->boardData->blocks[slot->Position()] = IBlockType::None;
}

Ref<Entity> BlockInterface::GetCrushPoolObject() const {
  if (!TemplateCrushPoolObject) return {};
  return GamePools::PoolGamePlaying().Spawn(crushPoolObjectName);
}

void BlockInterface::DespawnCrushPoolObject(Entity* object, double time) const {
  if (object == nullptr || !TemplateCrushPoolObject) return;
  if (time > 0) {
    SpawnPool::Despawn(*object, time);
  } else {
    SpawnPool::Despawn(*object);
  }
}

void BlockInterface::OccupyCell() {
  slot->gravity = false;
  // The event that created the obstacle cannot also hit it.
  eventCountBorn = GameMain::main->eventCount;
}

void BlockInterface::LeaveCell() {
  // `slot` itself stays set, so a subclass can still use the cell afterwards.
  Crush();
  slot->gravity = true;
  slot->SetBlock(nullptr);
  SlotGravity::Reshading();
}

void BlockInterface::Vanish() {
  // Shown while the entity still exists, since the effect takes its position.
  ShowCrushEffect();
  LeaveCell();
  entity.Destroy();
}

void BlockInterface::ShowCrushEffect() const {
  const Ref<Entity> effect = GetCrushPoolObject();
  if (!effect) return;
  effect->SetPosition(entity.Position()).depth = -1;
  DespawnCrushPoolObject(effect, kCrushEffectTime);
}

void BlockInterface::ChangeType(IBlockType type) {
  blockType = type;
  BoardManager::main->boardData->blocks[slot->Position()] = type;
}

void BlockInterface::SetTrigger(std::string_view trigger) const {
  if (animator) animator->SetTrigger(trigger);
}

bool BlockInterface::TakeHitOncePerEvent() {
  // The exchange stores the present event and yields the one before. In event 7 a stored 5 gives
  // true; the next hit finds 7 and gives false.
  return std::exchange(eventCountBorn, GameMain::main->eventCount) != GameMain::main->eventCount;
}
