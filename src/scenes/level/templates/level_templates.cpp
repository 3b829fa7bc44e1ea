/*
 * Fills one catalogue of named builders and hands its lists to whatever spawns from them: the
 * unpooled ones to the `ContentAssistant`, blocks and effects to a pool each, and props to the
 * pool of `BuildGamePlayingPool`. Both entry points read the same catalogue, so either may run
 * first.
 */
#include "scenes/level/templates/level_templates.h"

#include "core/util/game_pools.h"
#include "pieces/spawn/content_assistant.h"
#include "pieces/spawn/jewel_pack.h"
#include "scenes/level/templates/topics.h"

namespace looks {
namespace {

const Catalogue& TheCatalogue() {
  // Filled on the first call and kept for the life of the program, so later levels reuse the same
  // builders.
  static const Catalogue catalogue = [] {
    Catalogue all;
    for (const auto add : {AddPieces, AddBlasts, AddSaws, AddCells, AddLayers, AddFlights, AddMessages, AddBoosters,
                           AddBlocks, AddBirds, AddSpreaders}) {
      add(all);
    }
    return all;
  }();
  return catalogue;
}

SpawnPool& AddPool(Entity& holder, const std::vector<Catalogue::Entry>& entries) {
  auto& pool = holder.Add<SpawnPool>();
  for (const auto& [name, build] : entries) pool.Set(name, build);
  return pool;
}

}  // namespace

void AddLevelTemplates(Entity& root, BoardManager& board, GameMain& game) {
  const Catalogue& catalogue = TheCatalogue();
  auto& content = root.AddChild("Content").Add<ContentAssistant>();
  for (const auto& [name, build] : catalogue.unpooled) content.Add(name, build);

  SpawnPool& blocks = AddPool(root.AddChild(GamePools::kBlocks), catalogue.blocks);
  SpawnPool& effects = AddPool(root.AddChild(GamePools::kGameEffect), catalogue.effects);
  auto& skins = root.AddChild("Jewel packs").Add<JewelPackManager>();
  // The manager refers to both pools, so they have to be made before it.
  skins.poolBlock = blocks;
  skins.poolEffect = effects;
  for (const std::string_view skin : kSkins) skins.jewelPacks.push_back(MakeJewelPack(skin));

  DressBoard(board, game);
  BuildSelectionCursor(root.AddChild("Selection"));
}

void BuildGamePlayingPool(Entity& root) {
  root.name = GamePools::kGamePlaying;
  AddPool(root, TheCatalogue().props);
}

}  // namespace looks
