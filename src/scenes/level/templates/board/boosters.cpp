/*
 * Builds the hammer blow and the falling bomb as timed effects and enters both in the catalogue by
 * name. Each builder sets up all its parts at once and lines them up by delays counted from the
 * same start, so a shared constant marks the moment of impact and moving it moves everything tied
 * to it.
 */
#include "scenes/level/templates/kit/effects.h"
#include "scenes/level/templates/topics.h"

namespace looks {
namespace {

using enum Property;

// The hammer turns about the end of its handle, which is to the right of the cell.
void BuildHammer(Entity& root) {
  constexpr double kBlow = 0.5;
  // The grip is the pivot, and the picture hangs 50 to its left, so turning the grip swings the
  // head through an arc. It goes from -35 back to -85, strikes at 4 when `kBlow` comes and recoils
  // to -30.
  Entity& grip = AddGroup(root, "grip", {80, 38});
  AddPicture(grip, "hammer", "icons/hammer", order::kFlight, {-50, 0}, 2).SetLocalRotation(128);
  Animate(
      grip,
      {{"", Rotation, {{0, -35}, {0.36, -85, Ease::OutQuad}, {kBlow, 4, Ease::InCubic}, {0.72, -30, Ease::OutQuad}}},
       {"", Scale, Ramp(0, 0.2, 0.4, 1, Ease::OutBack)},
       {"", Alpha, {{0, 0}, {0.1, 1}, {0.8, 1}, {1.05, 0}}}});
  AddFlash(root, kGold, 160, kBlow);
  AddRing(root, kWarmLight, 190, 0.35, kBlow);
  AddSmoke(root, {.colors = {kSmoke}, .count = 6, .size = 36, .speed = 260, .delay = kBlow});
  AddDebris(root, Matter::Shards, {.colors = {kWhite}, .count = 7, .size = 24, .speed = 420, .delay = kBlow})
      .settings.sprites = {"fx/star"};
}

// The bomb drops onto the cell below it, and swells while its fuse burns.
void BuildBigBomb(Entity& root) {
  constexpr double kDrop = 107;
  constexpr double kLanding = 0.16;
  constexpr double kBlast = 2.36;
  // The group sits at the landing place, 107 below the root. The bomb starts at y = 107 within it,
  // which is the root's own position, and falls to 0. Smoke, blast and ring are children of the
  // group and so appear where the bomb lands.
  Entity& cell = root.AddChild("cell").SetLocalPosition({0, -kDrop});
  Entity& bomb = AddGroup(cell, "bomb");
  // The bomb lands at 0.16, swells from 1.5 to 2.1 by 2.16, then jumps to 2.9 at the blast. It
  // fades only in the 0.05 after that, when the explosion has already begun.
  Animate(bomb, {{"", Y, Ramp(0, kLanding, kDrop, 0, Ease::InQuad)},
                 {"", Scale, {{kLanding, 1.5}, {kBlast - 0.2, 2.1, Ease::Linear}, {kBlast, 2.9, Ease::InQuad}}},
                 {"", Rotation, Swing(0.6, kBlast, 24, 1, 11)},
                 {"", Alpha, {{0, 0}, {0.06, 1}, {kBlast, 1}, {kBlast + 0.05, 0}}}});
  ui::Pulse(AddLight(bomb, "fx/glow", kFire, 110, order::kBackLight), 0.2, 0.3);
  // The squash goes on the shell because the bomb's own scale is already animated; the two
  // multiply.
  Entity& shell =
      Animate(AddPicture(bomb, "shell", "icons/bomb", order::kActor, {3, 6}), Squash("", 0.25, kLanding, 0.4));
  Entity& fuse = shell.AddChild("fuse").SetLocalPosition({22, 21}).SetLocalScale(0.4);
  Stream(AddStreaks(fuse, {.colors = {kGold, kFire}, .count = 50, .size = 34, .speed = 360}));

  AddSmoke(cell, {.colors = {kSmoke}, .count = 8, .size = 44, .speed = 340, .delay = kLanding});
  // Starts 1.2 before the blast, at 1.16, so that the gathering ends as the explosion begins.
  AddGathering(cell, {kFire, kGold}, 200, 1.2, kBlast - 1.2);
  AddExplosion(cell, kBlaze, 3.6 * kCell, kBlast);
  AddRing(cell, {.sprite = "fx/band",
                 .color = kGold,
                 .from = kCell,
                 .to = 16 * kCell,
                 .seconds = 0.8,
                 .delay = kBlast,
                 .ease = Ease::Linear});
}

}  // namespace

void AddBoosters(Catalogue& catalogue) {
  catalogue.Add("Eff_item_hammer", BuildHammer);
  catalogue.Add("Eff_item_candypack_bomb", BuildBigBomb);
}

}  // namespace looks
