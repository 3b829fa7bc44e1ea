/*
 * Builds the tokens that leave the board, the bursts shown on arrival and the display for a
 * purchase. Tokens pair a thrown-item component with a flying picture; no path is set here, only
 * how they look and move about their own middle. BuildFind joins a trophy with the spotlight,
 * which is also filed alone. AddFlights binds pictures, colours and sizes to the shared builders,
 * whereas BuildBonusCoin is handed to the game by DressBoard.
 */
#include "play/flow/thrown_bonus_coin.h"
#include "play/goals/throw_collect_item.h"
#include "scenes/level/templates/pieces/figures.h"
#include "scenes/level/templates/topics.h"
#include "scenes/ui/texts.h"

// What flies to the goal panel and the move counter, and what greets it there.
namespace looks {
namespace {

using enum Property;

void BuildSpecialToken(Entity& root, const Hue& hue) {
  root.Add<ThrownCollectLiteChip>();
  AddLight(root, "fx/glow", hue.base, 110, order::kTrail);
  ui::Turn(AddFlyingPicture(root, "fx/star", hue.base, 1.7), 0.6);
}

void BuildHop(Entity& root, Sprite picture, Color color) {
  root.Add<ThrownCollectLiteChip>();
  AddFlyingPicture(root, picture, color);
}

// The thing is held up for half a second before it flies.
template <class Flight>
void BuildTrophy(Entity& root, Sprite picture) {
  root.Add<Flight>();
  // The picture swells to 1.45 by 0.25 s and settles at 1.35 by 0.5 s, then shrinks to 0.9 at 1.1
  // s, while it is on its way.
  Animate(AddFlyingPicture(root, picture, kGold),
          {{"", Scale, {{0, 1}, {0.25, 1.45, Ease::OutBack}, {0.5, 1.35}, {1.1, 0.9}}},
           {"", Rotation, Swing(0.1, 0.5, 3, 12, 4)}});
}

void BuildSpotlight(Entity& root) {
  AddFlare(root, {.sprite = "fx/rays", .color = kGold, .from = 90, .to = 260, .seconds = 0.5, .spin = 40});
  AddFlash(root, kGold, 130);
  AddStreaks(root, {.colors = {kGold, kWarmLight}, .count = 10, .size = 36, .speed = 420});
}

void BuildFind(Entity& root, Sprite picture) {
  BuildTrophy<ThrownCollectLiteChip>(root, picture);
  BuildSpotlight(root);
}

void BuildArrival(Entity& root, Color color, double size) {
  AddRing(root, color, size, 0.4);
  // Stars grow and fly in proportion to the ring: size 120 gives stars of 18 at a speed of up to
  // 288. Only the pictures of the shards are replaced; their fall and spin stay.
  AddDebris(root, Matter::Shards, {.colors = {kWhite}, .count = 5, .size = size * 0.15, .speed = size * 2.4})
      .settings.sprites = {"fx/star"};
}

void BuildPurchase(Entity& root, Sprite icon) {
  root.Add<SortingGroup>(order::kBanner);
  ui::Turn(AddLight(root, "fx/rays", kGold, 300, order::kBanner), 5);
  AddLight(root, "fx/glow", kGold, 230, order::kBanner);
  // Stream turns the count of 24 from a single burst into a steady rate, so the sparkles go on for
  // as long as the display stays.
  Stream(AddSparkles(root, {.colors = {kGold, kWarmLight}, .count = 24, .size = 40, .speed = 380}));
  AddPicture(root, "icon", icon, order::kBanner, {}, 1.9);
  ui::AddText(root, "amount", {}, ui::NumberStyle(56), {.at = {44, -46}});
}

}  // namespace

void BuildBonusCoin(Entity& root) {
  root.Add<ThrownBonusCoin>();
  // Narrowing and widening passes for a coin spinning about its upright axis. It stops at a
  // quarter of the width, so the coin never vanishes edge-on.
  Loop(AddFlyingPicture(root, "icons/coin", kGold, 0.8), {{"", ScaleX, {{0, 1}, {0.17, 0.25}, {0.34, 1}}}});
}

void AddFlights(Catalogue& catalogue) {
  // The kinds are counted on from the red one by hue.id, so their order has to match that of
  // kHues.
  catalogue.AddHues(Effect::CandyCollectTailRed, BuildSpecialToken);
  catalogue.Add(Effect::CollectMakeCandyBlock, With(BuildHop, Sprite("goals/saw"), kSteel));
  catalogue.Add(Effect::CollectMakeRainbowBlock, With(BuildHop, Sprite("goals/rainbow"), kWarmLight));
  catalogue.Add(Prop::PocketCollect, With(BuildHop, Sprite("goals/saw"), kGold));

  catalogue.Add(Effect::BringDownEffectLight, BuildSpotlight);
  for (int kind = 0; kind < 3; ++kind) {
    // Kinds count from 0 but pictures from 1: kind 2 shows board/blueprint_3.
    catalogue.Add(SpawnStringEffect::Nth(Effect::BringDownEffectSwallowHat, kind),
                  With(BuildTrophy<ThrownCollectBringdown>, Sprite(fmt::format("board/blueprint_{}", kind + 1))));
  }
  catalogue.Add(Prop::EffectDiggingCollect, With(BuildFind, Sprite("goals/wrench")));
  catalogue.Add(Prop::EffectDiggingCollectTreasureG1, With(BuildFind, Sprite("goals/goblet")));
  catalogue.Add(Prop::EffectDiggingCollectTreasureG2, With(BuildFind, Sprite("goals/watch")));
  catalogue.Add(Prop::EffectDiggingCollectTreasureG3, With(BuildFind, Sprite("goals/key")));
  catalogue.Add(Effect::RescueFriendCollect, With(BuildFind, Sprite("board/flower_watered")));

  catalogue.Add(Effect::BringDownUIEffectDecrease, With(BuildArrival, kGold, 84.0));
  catalogue.Add(Effect::PocketCollectFinish, With(BuildArrival, kSteel, 120.0));
  catalogue.Add(Effect::UIEffectAddMove, With(BuildArrival, kWater, 150.0));

  catalogue.Add(Effect::SuccessBuyMove, With(BuildPurchase, Sprite("icons/start_moves")));
  catalogue.Add(Effect::SuccessBuyMagicHammer, With(BuildPurchase, Sprite("icons/hammer")));
  catalogue.Add(Effect::SuccessBuyCandyPack, With(BuildPurchase, Sprite("icons/bomb")));
  catalogue.Add(Effect::SuccessBuyBoosterHBomb, With(BuildPurchase, Sprite("icons/rocket_h")));
  catalogue.Add(Effect::SuccessBuyBoosterVBomb, With(BuildPurchase, Sprite("icons/rocket_v")));
}

}  // namespace looks
