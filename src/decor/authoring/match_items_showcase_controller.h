#pragma once

#include "core/prelude.h"

namespace Decor {

/// Lays out a copy of every template of the board's two pools, a row for each pool.
class MatchItemsShowcaseController : public Component {
 public:
  void Start() override;

  Ref<SpawnPool> _blocksPool;
  Ref<SpawnPool> _effectsPool;
  Ref<Entity> _blocksParent;
  Ref<Entity> _effectsParent;
  Vec2 _step{2, 0};

 private:
  void SpawnRow(SpawnPool& pool, Entity& parent) const;
};

}  // namespace Decor
