/*
 * Finds the scene's pools by name on every call and keeps none of them, so no reference outlives
 * its scene here.
 */
#include "core/util/game_pools.h"

#include <stdexcept>

namespace GamePools {
namespace {

SpawnPool& Named(const char* name) {
  const Ref<SpawnPool> pool = SpawnPool::Find(name);
  if (!pool) throw std::out_of_range(fmt::format("the scene has no pool \"{}\"", name));
  return *pool;
}

}  // namespace

SpawnPool& PoolGameBlocks() { return Named(kBlocks); }
SpawnPool& PoolGameEffect() { return Named(kGameEffect); }
SpawnPool& PoolGamePlaying() { return Named(kGamePlaying); }

// Lets a caller ask first, where `PoolGameBlocks` would throw.
bool IsEnablePoolGameBlocks() { return SpawnPool::Find(kBlocks) != nullptr; }
bool IsEnablePoolGameEffect() { return SpawnPool::Find(kGameEffect) != nullptr; }

void DespawnEffectsAndBlocks() {
  for (const char* name : {kGameEffect, kBlocks}) {
    // Uses `Find` rather than `Named`, so a scene that lacks one pool still has the other emptied.
    const Ref<SpawnPool> pool = SpawnPool::Find(name);
    if (!pool) continue;
    for (const Ref<Entity>& object : pool->Spawned()) {
      if (object) SpawnPool::Despawn(*object);
    }
  }
}

}  // namespace GamePools
