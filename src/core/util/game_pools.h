#pragma once

#include "core/prelude.h"
#include "engine/scene/spawn_pool.h"

/// The three pools of the level scene. Asking for one that the scene does not hold throws.
namespace GamePools {

constexpr const char* kBlocks = "Blocks";
constexpr const char* kGameEffect = "GameEffect";
constexpr const char* kGamePlaying = "GamePlaying";

SpawnPool& PoolGameBlocks();
SpawnPool& PoolGameEffect();
SpawnPool& PoolGamePlaying();

bool IsEnablePoolGameBlocks();
bool IsEnablePoolGameEffect();

/// Takes back every effect and every piece that is out.
void DespawnEffectsAndBlocks();

}  // namespace GamePools
