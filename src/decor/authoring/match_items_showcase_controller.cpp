/*
 * Spawns each name of a pool once at start, beginning at the zero position and moving on by
 * `_step`, and hangs the copies under that pool's parent.
 */
#include "decor/authoring/match_items_showcase_controller.h"

#include "engine/scene/spawn_pool.h"

namespace Decor {

void MatchItemsShowcaseController::Start() {
  SpawnRow(*_blocksPool, *_blocksParent);
  SpawnRow(*_effectsPool, *_effectsParent);
}

void MatchItemsShowcaseController::SpawnRow(SpawnPool& pool, Entity& parent) const {
  Vec2 position;
  for (const std::string& name : pool.Names()) {
    pool.Spawn(name, position).SetRotation(0).SetParent(&parent);
    position += _step;
  }
}

}  // namespace Decor
