/*
 * Fills the catalogue with the small and large candy pieces, drawn as saw blades, and with their
 * mixes with other pieces. AddSaws is the way in: it pairs Block and Effect entries with builders,
 * and a builder receives a root entity and hangs pictures, particles or a component on it. Small
 * and large saws share the rolling and crash builders, and With supplies the scale that tells them
 * apart. Entries added through AddHues use builders that also take a Hue, from which they draw
 * their colours.
 */
#include "pieces/kinds/candy_chip.h"
#include "pieces/kinds/simple_bomb.h"
#include "pieces/mixes/large_candy_mix_effect.h"
#include "pieces/mixes/small_candy_mixes.h"
#include "scenes/level/templates/pieces/figures.h"
#include "scenes/level/templates/topics.h"

// The candy piece, which is a saw blade on screen, and its rolls.
namespace looks {
namespace {

using enum Property;

// The large blade's counterpart to kPieceScale. The entrance grows to this value, and the roll and
// the crash start from it, so a change here keeps all three at one size.
constexpr double kLargeSaw = 3.3;

void BuildSaw(Entity& root) {
  root.Add<CandyChip>();
  AddSawFigure(root, order::kPiece, 5);
  AddPieceAnimator(root);
}

// The roll turns the object of the first picture to face its way, and the sparks with it.
void BuildRollingSaw(Entity& root, double scale) {
  Entity& facing = AddPicture(root, "facing", {}, order::kActor);
  AddSawFigure(facing, order::kDebris, 0.22).SetLocalScale(scale);
  // The scale is set on the blade and not on the facing object, so it has to enter the spark
  // settings by hand. At kLargeSaw the size comes to 26 + 33 = 59, the speed to 420 + 396 = 816
  // and the radius to 72.6, while the count stays at 70.
  const Spray sparks{
      .colors = {kGold, kFire, kWarmLight}, .count = 70, .size = 26 + 10 * scale, .speed = 420 + 120 * scale};
  ParticleSettings& settings = Stream(AddStreaks(facing, sparks)).settings;
  settings.direction = {200, 340};
  settings.radius = 22 * scale;
}

void BuildSawCrash(Entity& root, double scale) {
  Animate(AddSawFigure(root, order::kActor, 0.22).SetLocalScale(scale),
          {{"", Scale, Ramp(0, 0.18, 1, 0, Ease::InBack)}});
  AddFlash(root, kGold, 80 * scale);
  AddRing(root, kSteel, 110 * scale, 0.35);
  // The cast drops the fraction: a large saw gives 7 * 3.3 = 23.1, so 23 shards.
  AddDebris(root, Matter::Shards,
            {.colors = {kSteel}, .count = static_cast<int>(7 * scale), .size = 22, .speed = 220 * scale});
  AddStreaks(root, {.colors = {kGold, kFire}, .count = 12, .size = 44, .speed = 400 * scale});
}

void BuildLargeSawEntrance(Entity& root) {
  // The blade starts at the small piece's scale, so it seems to grow out of one. OutBack carries
  // it a little past kLargeSaw before it settles there.
  Animate(AddSawFigure(root, order::kDebris, 0.25),
          {{"", Scale, Ramp(0, 0.45, kPieceScale, kLargeSaw, Ease::OutBack)}});
  AddGathering(root, {kSteel, kGold}, 150, 0.35);
  AddRing(root, kGold, 330, 0.2, 0.28);
}

// What a saw carries with it: a light, and its partner on the hub.
Entity& AddRider(Entity& root, std::vector<Color> colors) {
  // The list must hold at least one colour, since front() has no meaning on an empty vector. The
  // ring has to read it here, before the next statement moves the list away.
  ui::Pulse(AddLightRing(root, "fx/band", colors.front(), order::kBackLight).SetLocalScale(96), 0.15, 0.2);
  Stream(AddSparkles(root, {.colors = std::move(colors), .count = 24, .size = 24, .speed = 120})).settings.radius = 36;
  // The caller draws the partner's figure into this child, so the 0.7 shrinks the figure and
  // leaves the light and sparkles as they are.
  return root.AddChild("rider").SetLocalScale(0.7);
}

void BuildLineRider(Entity& root, const Hue& hue) {
  ui::Turn(AddLineFigure(AddRider(root, {hue.base, hue.pale}), hue, kAcross, order::kDebris), 0.6);
}

void BuildBombRider(Entity& root, const Hue& hue) {
  AddBombFigure(AddRider(root, {hue.base, hue.pale}), hue, order::kDebris);
}

// Makes the template in which the partner drops onto the saw. It takes the same rider builder that
// is registered for the moving effect, so the partner looks alike in both. The pointer is captured
// by value and stays valid after this function returns.
Catalogue::HuedTemplate Mounting(void (*buildRider)(Entity&, const Hue&)) {
  return [buildRider](Entity& root, const Hue& hue) {
    AddEntrance(root, AddSawFigure(root, order::kActor, 0.3).SetLocalScale(kPieceScale), {hue.base, hue.pale}, 0.5);
    // The shrink from 1.7 to 1 runs on a parent of its own, which keeps it apart from the fixed
    // 0.7 that AddRider sets on the rider inside.
    buildRider(Animate(root.AddChild("partner"), {{"", Scale, Ramp(0, 0.4, 1.7, 1, Ease::InBack)}}), hue);
  };
}

}  // namespace

void AddSaws(Catalogue& catalogue) {
  catalogue.Add(Block::SmallCandy, BuildSaw);
  catalogue.Add(Block::SmallCandyMake, [](Entity& root) {
    AddEntrance(root, AddSawFigure(root, order::kActor, 0.58), {kWater, kSteel}, 0.58);
  });
  catalogue.Add(Block::SmallCandyMixEffect, [](Entity& root) { root.Add<SmallCandyMixEffect>(); });
  catalogue.Add(Block::SmallCandyRolling, With(BuildRollingSaw, kPieceScale));
  catalogue.Add(Effect::CandyCrush, With(BuildSawCrash, kPieceScale));

  catalogue.Add(Block::LargeCandyMixEffect, [](Entity& root) { root.Add<LargeCandyMixEffect>(); });
  catalogue.Add(Block::LargeCandyMake, BuildLargeSawEntrance);
  catalogue.Add(Block::LargeCandyRolling, With(BuildRollingSaw, kLargeSaw));
  catalogue.Add(Effect::LargeCandyCrush, With(BuildSawCrash, kLargeSaw));

  catalogue.Add(Block::SmallCandyHVBombMixEffect, [](Entity& root) { root.Add<SmallCandyHVBombMixEffect>(); });
  catalogue.AddHues(Effect::SmallCandyHVMixMakeRed, Mounting(BuildLineRider));
  catalogue.AddHues(Effect::SmallCandyHVMixLineRed, BuildLineRider);

  catalogue.Add(Block::SmallCandySimpleBombMixEffect, [](Entity& root) { root.Add<SmallCandySimpleBombMixEffect>(); });
  catalogue.AddHues(Effect::SmallCandyBombMixMakeRed, Mounting(BuildBombRider));
  catalogue.AddHues(Effect::SmallCandyBombMixLineRed, BuildBombRider);
  catalogue.Add(Block::CandyAfterMixEffectBomb, [](Entity& root) { root.Add<SimpleBomb>(); });
  catalogue.AddHues(Effect::SmallCandyBombMixRemoveRed, [](Entity& root, const Hue& hue) {
    AddRing(root, kGold, 6 * kCell, 0.5, 0.1);
    AddDebris(root, Matter::Chunks, {.colors = {kSteel, hue.pale}, .count = 12, .size = 22, .speed = 560});
  });

  catalogue.Add(Block::SmallCandyRainbowBombMixEffect,
                [](Entity& root) { root.Add<SmallCandyRainbowBombMixEffect>(); });
  // This mix has no hue, so it goes in through Add, and the first of the rainbow colours tints the
  // light ring.
  catalogue.Add(Effect::SmallCandyRainbowMixLine,
                [](Entity& root) { AddPrismFigure(AddRider(root, RainbowColors()), order::kDebris, 0.5); });
}

}  // namespace looks
