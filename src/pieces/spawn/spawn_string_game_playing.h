#pragma once

#include "pieces/spawn/spawn_table.h"

// clang-format off
enum class SpawnStringGamePlayingType {
  MovableBoardEffect = 0,
  CrowMove = 4, CrowBeAttacked, CrowRemove,
  MagicalCrowMove = 7, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack, MagicalCrowAttackedBlock,
  EffectDiggingCollect = 12, EffectDiggingCollectTreasureG1, EffectDiggingCollectTreasureG2,
    EffectDiggingCollectTreasureG3, PocketCollect,
};
// clang-format on

/// The table of `GamePools::PoolGamePlaying`: the effects of obstacles and of the board itself.
class SpawnStringGamePlaying : public SpawnTable<SpawnStringGamePlayingType> {
 public:
  static Ref<Entity> GetSpawnObject(Kind kind) { return Spawn(kind); }
};
