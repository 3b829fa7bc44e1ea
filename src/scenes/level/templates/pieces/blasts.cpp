/*
 * Builds what is seen when special pieces go off, alone or combined. Most builders follow one
 * pattern: a figure stands in for the piece, swells or trembles until a launch time, and beams,
 * rings and particles are delayed to that same time. Many mixes have two entries in the catalogue,
 * an object that holds nothing but the component with the behaviour, and a separate effect with
 * the picture. `AddBlasts` registers them all.
 */
#include "engine/draw/line_renderer.h"
#include "pieces/animation/lightning.h"
#include "pieces/mixes/bomb_mixes.h"
#include "pieces/mixes/rainbow_mixes.h"
#include "scenes/level/templates/pieces/figures.h"
#include "scenes/level/templates/topics.h"

// What the specials do when they go off, alone and in pairs. The times are those at which the rules hit the cells.
namespace looks {
namespace {

using enum Property;

// This hue lends its colours to a blast that belongs to no piece colour. Its id of -1 must not be
// used as an index or as an offset into a series.
constexpr Hue kIce{-1, "", "", Rgb(0x4fc4ff), Rgb(0xd8f4ff), kHues[4].ink};

void BuildBombBlast(Entity& root, const Hue& hue) {
  // The bomb is drawn at `kPieceScale` so that it takes over from the piece at the same size
  // before it bursts.
  Animate(AddPicture(root, "bomb", hue.In("bomb"), order::kActor, {}, kPieceScale), Burst(0.03));
  AddExplosion(root, hue, 2.4 * kCell);
}

void BuildLineBlast(Entity& root, const Hue& hue, double angle) {
  constexpr double kLaunch = 0.16;
  // The exact comparison of doubles works because the callers pass the constants themselves, not a
  // computed angle.
  const bool across = angle == kAcross;
  // The figure is squeezed along its line until 0.11 and then shoots out to 2.2 times its length
  // while it gets thin. It fades from 0.16 to 0.22, when the beam is already under way, so the one
  // seems to turn into the other.
  Animate(AddLineFigure(root, hue, angle, order::kActor).SetLocalScale(kPieceScale),
          {{"", across ? ScaleX : ScaleY, {{0, 1}, {0.11, 0.65}, {0.22, 2.2, Ease::InQuad}}},
           {"", across ? ScaleY : ScaleX, {{0, 1}, {0.11, 1.3}, {0.22, 0.4, Ease::InQuad}}},
           {"", Alpha, Ramp(kLaunch, 0.22, 1, 0)}});
  AddFlash(root, hue.base, 140, kLaunch - 0.03);
  AddDebris(root, Matter::Shards, {.colors = {hue.base, hue.pale}, .size = 20, .speed = 300, .delay = kLaunch});
  AddBeam(root, hue, {.angle = angle, .delay = kLaunch});
}

// A figure that grows and trembles while light gathers, and is gone at `time`.
void Charge(Entity& root, Entity& figure, double growth, double time) {
  // With a growth of 2 and a time of 0.5 the figure reaches 2 at 0.3 seconds and 2.5 at 0.55, and
  // trembles 9 times. The cast drops fractions: a time of 0.3 gives 5.4, so 5 swings. The caller
  // has to delay its blast by the same `time`.
  Animate(
      figure,
      {{"", Scale, {{0, kPieceScale}, {time * 0.6, growth, Ease::OutBack}, {time + 0.05, growth * 1.25, Ease::InQuad}}},
       {"", Rotation, Swing(0.0, time, static_cast<int>(time * 18), 2, 12)},
       {"", Alpha, Ramp(time, time + 0.05, 1, 0)}});
  // The light lasts 1.6 times as long as the charge, so it still glows behind the blast.
  AddFlare(
      root,
      {.color = kFire, .from = 110 * growth, .to = 150 * growth, .seconds = time * 1.6, .sorting = order::kBackLight});
  AddGathering(root, {kGold, kWarmLight}, 70 * growth, time);
}

void BuildDoubleBomb(Entity& root) {
  constexpr double kBlast = 0.5;
  Entity& bomb = AddPicture(root, "bomb", "icons/bomb", order::kActor);
  Charge(root, bomb, 2, kBlast);
  AddExplosion(root, kBlaze, 3.3 * kCell, kBlast);
  // The ring follows the explosion by 0.12 seconds and spreads well past it, as a second wave.
  AddRing(root, kGold, 9 * kCell, 0.7, kBlast + 0.12);
  AddSparkles(root, {.colors = {kGold, kWarmLight}, .count = 24, .size = 44, .speed = 900, .delay = kBlast + 0.1});
}

void BuildBand(Entity& root, double angle) {
  constexpr double kLaunch = 0.3;
  // Bomb and arrows share a group, so `Charge` grows, shakes and fades them as one figure. Only
  // the arrows are turned by the angle; the bomb stays upright.
  Entity& figure = AddGroup(root, "body");
  AddPicture(figure, "bomb", "icons/bomb", order::kActor, {2, 4}, 0.8);
  AddPicture(figure, "arrows", "board/line_arrows", order::kActor, {}, 1.25).SetLocalRotation(angle);
  Charge(root, figure, 1.9, kLaunch);
  AddFlash(root, kFire, 3 * kCell, kLaunch);
  AddRing(root, kGold, 5 * kCell, 0.4, kLaunch);
  // The lanes lie side by side, at right angles to the beams. For `kAcross` the direction is 90
  // degrees, which gives the row below, the row itself and the row above; for `kUpright` it gives
  // three columns.
  for (const double lane : {-kCell, 0.0, kCell}) {
    Entity& start = root.AddChild("lane").SetLocalPosition(Direction(angle + 90) * lane);
    AddBeam(start, kBlaze, {.angle = angle, .delay = kLaunch, .secondsPerCell = 0.05});
  }
}

// Serves both the mix itself, in `kIce`, and the pieces it removes, in their own hue. It uses the
// colours of the hue but none of its pictures.
void BuildCross(Entity& root, const Hue& hue) {
  constexpr double kLaunch = 0.11;
  for (const double angle : {kAcross, kUpright}) {
    Animate(AddPicture(root, "arrows", "board/line_arrows", order::kActor, {}, 1.5).SetLocalRotation(angle),
            Burst(kLaunch));
    AddBeam(root, hue, {.angle = angle, .delay = kLaunch, .width = 1.15});
  }
  AddFlash(root, hue.base, 210);
  AddRing(root, hue.pale, 260, 0.4, kLaunch);
}

void BuildRainbowAtWork(Entity& root) {
  ui::Turn(AddLight(root, "fx/rays", kWarmLight, 200, order::kBackLight), 3);
  Stream(AddSparkles(root, {.colors = RainbowColors(), .count = 30, .size = 30, .speed = 330})).settings.radius = 38;
  // The growth sits on a parent of its own, because the pulse inside also drives a scale. On one
  // entity the two would fight over it.
  Entity& lift = Animate(root.AddChild("lift"), {{"", Scale, Ramp(0, 0.3, 1, 1.25, Ease::OutBack)}});
  ui::Pulse(AddPrismFigure(lift, order::kActor, 0.5), 0.08, 0.2);
  AddRing(root, {.sprite = "fx/rainbow_band", .color = kWhite, .from = 60, .to = 280, .seconds = 0.5});
}

void BuildRainbowSpark(Entity& root) {
  AddLight(root, "fx/glow", Rgb(0xff7de8), 130, order::kTrail);
  ui::Turn(AddPicture(root.AddChild("star"), "star", "fx/star", order::kFlight, {}, 1.6), 0.8);
  AddTail(root, Rgb(0xffd9fb), 24);
  // This recolours the first particle system found under the root, so it must come after
  // `AddTail`, and no other particles may be added ahead of the tail.
  root.GetInChildren<ParticleSystem>(true)->settings.colors = RainbowColors();
}

// Two prisms circle each other ever faster, and fuse.
void BuildDoubleRainbow(Entity& root) {
  // Two moments order the whole scene: the prisms meet at `kFused`, and the fused one vanishes
  // around `kBlast`. The tracks, the wakes, the flash and the gathering light are all timed from
  // them.
  constexpr double kFused = 1.7;
  constexpr double kBlast = 2.5;
  // The division keeps the offset at its size on the board under a root that is scaled by
  // `kPieceScale`.
  Entity& middle = root.AddChild("middle").SetLocalPosition(Vec2{1, -21} / kPieceScale);
  Animate(AddLight(middle, "fx/rays", kWarmLight, 420, order::kBackLight),
          {{"", Scale, Ramp(0, kBlast, 0.2, 1, Ease::InSine)},
           {"", Rotation, Ramp(0, kBlast + 0.3, 0, -420, Ease::InQuad)},
           {"", Alpha, Ramp(kBlast, kBlast + 0.3, 1, 0)}});
  // Three and a half turns, slow at first and fastest at the fusion. The prisms need no circular
  // path of their own: they move out to 62 on either side and back to the middle while the parent
  // turns.
  Entity& orbit = Animate(middle.AddChild("orbit"), {{"", Rotation, Ramp(0, kFused, 0, -1260, Ease::InQuad)}});
  for (const double side : {-1, 1}) {
    Entity& prism = AddPrismFigure(orbit, order::kActor, 1);
    Animate(prism, {{"", X, {{0, 0}, {0.5, 62 * side, Ease::OutBack}, {kFused, 0, Ease::InCubic}}},
                    {"", Alpha, Ramp(kFused, kFused + 0.05, 1, 0)}});
    ParticleSettings& wake =
        Stream(AddSparkles(prism, {.colors = RainbowColors(), .count = 40, .size = 30, .speed = 50})).settings;
    // A stream would go on by itself. Without the loop and with this duration the sparks end when
    // the prisms meet.
    wake.loop = false;
    wake.duration = kFused;
  }
  // The flash starts just before the fusion and covers the swap, in which the two prisms fade and
  // the third grows from nothing.
  AddFlash(middle, kWhite, 220, kFused - 0.04);
  Animate(AddPrismFigure(middle, order::kActor, 0.3),
          {{"",
            Scale,
            {{kFused, 0}, {kFused + 0.25, 1.9, Ease::OutBack}, {kBlast - 0.1, 2.2}, {kBlast + 0.12, 0, Ease::InBack}}},
           {"", X, Swing(kFused, kBlast, 18, 0, 5)}});
  AddGathering(middle, RainbowColors(), 190, kBlast);
}

// The ring keeps pace with the wave, a cell in a tenth of a second.
void BuildRainbowWave(Entity& root) {
  // `to` is a width, so it counts both sides: 20 * 0.8 is 16 cells, or 8 cells to each side in 0.8
  // seconds. The linear ease keeps the speed even.
  constexpr double kSeconds = 0.8;
  AddFlash(root, kWhite, 420, 0.08);
  AddRing(root, {.sprite = "fx/rainbow_band",
                 .color = kWhite,
                 .from = kCell,
                 .to = 20 * kSeconds * kCell / kPieceScale,
                 .seconds = kSeconds,
                 .delay = 0.08,
                 .ease = Ease::Linear});
  AddStreaks(root, {.colors = RainbowColors(), .count = 36, .size = 110, .speed = 1900, .delay = 0.1});
  AddSparkles(root, {.colors = RainbowColors(), .count = 48, .size = 50, .speed = 1500, .delay = 0.14});
}

void BuildLightning(Entity& root) {
  root.Add<Lightning>();
  auto& bolt = root.Add<LineRenderer>();
  bolt.sprite = "fx/ribbon";
  bolt.sorting = order::kLight;
  bolt.startWidth = bolt.endWidth = 16;
  // "Strike" has no tracks, so its length is given outright. Nothing in the graph leads to
  // "LightningFadeOut"; it has to be played by name.
  root.Add<Animator>(
      AnimatorGraph{.clips = {{.name = "Strike", .length = 0.08},
                              {.name = "LightningFadeOut", .tracks = {{"", Alpha, Ramp(0, 0.2, 1, 0)}}}}});
}

// For mixes whose object draws nothing itself: it carries the component `Mix` and no picture.
template <class Mix>
void BuildUnseen(Entity& root) {
  root.Add<Mix>();
}

// One component serves three mixes, and `targetBomb` tells them apart.
void BuildRainbowBombMix(Entity& root, Powerup bomb) { root.Add<RainbowBombMixEffect>().targetBomb = bomb; }

}  // namespace

void AddBlasts(Catalogue& catalogue) {
  catalogue.AddHues(Effect::BombCrushRed, BuildBombBlast);
  catalogue.AddHues(Effect::HBombCrushRed, [](Entity& root, const Hue& hue) { BuildLineBlast(root, hue, kAcross); });
  catalogue.AddHues(Effect::VBombCrushRed, [](Entity& root, const Hue& hue) { BuildLineBlast(root, hue, kUpright); });
  catalogue.Add("Lightning", BuildLightning);

  catalogue.Add(Block::SimpleSimpleMixEffect, BuildUnseen<SimpleSimpleMixEffect>);
  catalogue.Add(Effect::BombBombMixCrush, BuildDoubleBomb);
  catalogue.Add(Block::HVBombMixEffect, BuildUnseen<HVBombMixEffect>);
  catalogue.Add(Effect::HVBombMixCrush, With(BuildCross, kIce));
  // The same component as for the mix itself, registered under a second name.
  catalogue.Add(Block::CandyAfterMixEffectHVBomb, BuildUnseen<HVBombMixEffect>);
  catalogue.AddHues(Effect::SmallCandyHVMixRemoveRed, BuildCross);
  catalogue.Add(Block::SimpleHBombMixEffect, BuildUnseen<SimpleHBombMixEffect>);
  catalogue.Add(Effect::HBombBombMixCrush, With(BuildBand, kAcross));
  catalogue.Add(Block::SimpleVBombMixEffect, BuildUnseen<SimpleVBombMixEffect>);
  catalogue.Add(Effect::VBombBombMixCrush, With(BuildBand, kUpright));

  catalogue.Add(Block::RainbowChipMixEffect, BuildUnseen<RainbowChipMixEffect>);
  catalogue.Add(Block::RainbowSimpleMixEffect, With(BuildRainbowBombMix, Powerup::SimpleBomb));
  catalogue.Add(Block::RainbowHBombMixEffect, With(BuildRainbowBombMix, Powerup::ColorHBomb));
  catalogue.Add(Block::RainbowVBombMixEffect, With(BuildRainbowBombMix, Powerup::ColorVBomb));
  catalogue.Add(Block::RainbowBombUse, BuildRainbowAtWork);
  catalogue.Add(Effect::RainbowThrow, BuildRainbowSpark);
  catalogue.Add(Block::RainbowRainbowMixEffect, BuildUnseen<RainbowRainbowMixEffect>);
  catalogue.Add(Block::RainbowRainbowMixMake, BuildDoubleRainbow);
  catalogue.Add(Effect::RainbowRainbowMixRemove, BuildRainbowWave);
}

}  // namespace looks
