/*
 * Looks up the template name of a kind by binary search and spawns it from the pool that belongs
 * to the enum type. The other methods all end in `Spawn` with a position, where a missing name or
 * pool becomes a null result.
 */
#include "pieces/spawn/spawn_table.h"

#include <algorithm>

#include "core/util/game_pools.h"
#include "engine/scene/spawn_pool.h"

namespace {

// The overload is chosen by the enum type alone, so one table cannot draw on two pools.
const char* PoolOf(SpawnStringBlockType /*kind*/) { return GamePools::kBlocks; }
const char* PoolOf(SpawnStringEffectType /*kind*/) { return GamePools::kGameEffect; }
const char* PoolOf(SpawnStringGamePlayingType /*kind*/) { return GamePools::kGamePlaying; }

}  // namespace

template <class KindType>
std::string_view SpawnTable<KindType>::Get(Kind kind) {
  // The rows are in the order of their kinds.
  const std::span<const Row> rows = Rows();
  // `lower_bound` gives the first row not below the kind, which may be another kind: value 1 in
  // the game playing table lands on `CrowMove`, 4. Hence the test for equality.
  const auto row = std::ranges::lower_bound(rows, kind, {}, &Row::kind);
  return row != rows.end() && row->kind == kind ? row->name : std::string_view();
}

template <class KindType>
Ref<Entity> SpawnTable<KindType>::Spawn(Kind kind) {
  return Spawn(kind, {});
}

template <class KindType>
Ref<Entity> SpawnTable<KindType>::Spawn(Kind kind, Vec2 position) {
  const std::string_view name = Get(kind);
  const Ref<SpawnPool> pool = SpawnPool::Find(PoolOf(kind));
  if (name.empty() || !pool) return nullptr;
  return pool->Spawn(name, position);
}

template <class KindType>
Ref<Entity> SpawnTable<KindType>::Show(Kind kind, Vec2 position, double seconds) {
  const Ref<Entity> object = Spawn(kind, position);
  if (object) SpawnPool::Despawn(*object, seconds);
  return object;
}

template <class KindType>
Ref<Entity> SpawnTable<KindType>::SpawnOfRun(Kind first, int index, int runLength) {
  // The check precedes `Nth`, which would step into the neighbouring run without complaint.
  return index >= 0 && index < runLength ? Spawn(Nth(first, index)) : nullptr;
}

template <class KindType>
Ref<Entity> SpawnTable<KindType>::ShowOfRun(Kind first, int colorId, Vec2 position, double seconds) {
  return colorId >= 0 && colorId < kColorRun ? Show(Nth(first, colorId), position, seconds) : nullptr;
}

// The member bodies live in this source file, so a new enum needs its own line here to link,
// besides its `PoolOf` and `Rows`.
template class SpawnTable<SpawnStringBlockType>;
template class SpawnTable<SpawnStringEffectType>;
template class SpawnTable<SpawnStringGamePlayingType>;
