/*
 * Swaps the player's chosen skin into the block and effect pools before they are set up. An
 * unknown pack id changes nothing, and the pools start with their own templates.
 */
#include "pieces/spawn/jewel_pack.h"

#include "core/player/model.h"
#include "engine/scene/spawn_pool.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"

namespace {

// Needs the six entries to follow each other in colour order from `red`. An empty template is
// passed over but still uses up its colour.
template <class Kind>
void ReplaceRun(SpawnPool& pool, Kind red, const std::array<Template, 6>& templates) {
  int color = 0;
  for (const Template& build : templates) {
    const std::string_view name = SpawnTable<Kind>::Get(SpawnTable<Kind>::Nth(red, color++));
    if (build) pool.Set(std::string(name), build);
  }
}

}  // namespace

void JewelPackManager::Awake() {
  // Comes first, because the pack id is read from the player data below.
  Model::Instance().Reload();

  const auto pack = std::ranges::find(jewelPacks, PlayerData::current->match3Data.jewelPackId, &JewelPack::id);
  if (pack != jewelPacks.end()) {
    ReplaceRun(*poolBlock, SpawnStringBlockType::SimpleBlockRed, pack->effSimple);
    ReplaceRun(*poolEffect, SpawnStringEffectType::SimpleChipCrushRed, pack->effSimpleRemove);
    ReplaceRun(*poolEffect, SpawnStringEffectType::CandyCollectTailBlockRed, pack->effCollectBlock);
  }
  poolBlock->SetUp();
  poolEffect->SetUp();
}
