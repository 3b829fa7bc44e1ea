/*
 * Supplies the template names behind `SpawnStringGamePlaying`, one row for each kind of its enum.
 * `SpawnTable::Get` searches them by halves, so a new row must go in at the place of its enum
 * value.
 */
#include "pieces/spawn/spawn_string_game_playing.h"

#include <array>

namespace {

using enum SpawnStringGamePlayingType;

// clang-format off
constexpr auto kRows = std::to_array<SpawnStringGamePlaying::Row>({
    {MovableBoardEffect, "Eff_board_light_04"},
    {CrowMove, "Eff_Crow_move"}, {CrowBeAttacked, "Eff_Crow_attack"}, {CrowRemove, "Eff_Crow_remove"},
    {MagicalCrowMove, "Eff_MC_move"}, {MagicalCrowBeAttacked, "Eff_MC_attack"}, {MagicalCrowRemove, "Eff_MC_remove"},
    {MagicalCrowAttack, "Eff_MC_hit"}, {MagicalCrowAttackedBlock, "Eff_MC_magic"},
    {EffectDiggingCollect, "Effect_Digging_Collect"},
    {EffectDiggingCollectTreasureG1, "Effect_Digging_Collect_Treasure_G1"},
    {EffectDiggingCollectTreasureG2, "Effect_Digging_Collect_Treasure_G2"},
    {EffectDiggingCollectTreasureG3, "Effect_Digging_Collect_Treasure_G3"},
    {PocketCollect, "Obstacle_Pocket_collect_02"},
});
// clang-format on

}  // namespace

// Must match the specialisation declared in `spawn_table.h`. The span stays valid because `kRows`
// has static storage.
template <>
std::span<const SpawnStringGamePlaying::Row> SpawnTable<SpawnStringGamePlayingType>::Rows() {
  return kRows;
}
