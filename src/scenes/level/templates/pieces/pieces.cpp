/*
 * Builds the playable pieces, the effects that make or remove them, and the flight of a collected
 * piece. A piece is a component with the rules, a figure named "body" and the shared piece
 * animator. Plain pieces come as a `JewelPack`, a set of builders per hue for one skin;
 * `AddPieces` registers the pack of the first skin under the ordinary names, then the specials,
 * one by one or by hue.
 */
#include "pieces/kinds/bring_down_chip.h"
#include "pieces/kinds/line_bomb.h"
#include "pieces/kinds/rainbow_bomb.h"
#include "pieces/kinds/simple_bomb.h"
#include "pieces/kinds/simple_chip.h"
#include "pieces/spawn/jewel_pack.h"
#include "play/goals/throw_collect_item.h"
#include "scenes/level/templates/pieces/figures.h"
#include "scenes/level/templates/topics.h"

namespace looks {
namespace {

using enum Property;

void BuildPlain(Entity& root, const Hue& hue, std::string_view skin) {
  root.Add<SimpleChip>().id = hue.id;
  AddPicture(root, "body", hue.In(skin), order::kPiece);
  AddPieceAnimator(root);
}

void BuildExtraMoves(Entity& root, const Hue& hue) {
  BuildPlain(root, hue, kSkins.front());
  root.Get<SimpleChip>()->increaseMoveCount = true;
  // The badge is a child of the body, so it bounces and wobbles along with the piece. `BuildPlain`
  // must have run before, since it adds both the body and the component changed above.
  ui::Pulse(AddPicture(*root.Find("body"), "badge", "board/extra_moves", order::kTape, {12, -15}), 0.12, 1);
}

void BuildPlainFlight(Entity& root, const Hue& hue, std::string_view skin) {
  root.Add<ThrownCollectCandy>();
  // The picture holds its size for a tenth of a second and then shrinks to 0.72 by 0.6, while the
  // tail on the root keeps its width.
  Animate(AddFlyingPicture(root, hue.In(skin), hue.base, kPieceScale), {{"", Scale, Ramp(0.1, 0.6, 1, 0.72)}});
  // In world space the shards stay where they were let go, and do not travel with the flying
  // piece.
  AddDebris(root, Matter::Shards, {.colors = {hue.base, hue.pale}, .count = 5}).settings.worldSpace = true;
}

void BuildBomb(Entity& root, const Hue& hue) {
  root.Add<SimpleBomb>().id = hue.id;
  AddBombFigure(root, hue, order::kPiece);
  AddPieceAnimator(root);
}

// Registers a line bomb and the effect of its making, so that the two cannot differ in angle.
// `red` and `makeRed` are the first names of their series. The builders run after this function
// has returned, which is why they capture the angle by value.
template <class Bomb>
void AddLineBombs(Catalogue& catalogue, Block red, Block makeRed, double angle) {
  catalogue.AddHues(red, [angle](Entity& root, const Hue& hue) {
    root.Add<Bomb>().id = hue.id;
    AddLineFigure(root, hue, angle, order::kPiece);
    AddPieceAnimator(root);
  });
  catalogue.AddHues(makeRed, [angle](Entity& root, const Hue& hue) {
    AddEntrance(root, AddLineFigure(root, hue, angle, order::kActor), {hue.base, hue.pale}, 0.45);
    // The beam shows in which direction the new bomb will fire.
    AddFlare(
        root,
        {.sprite = "fx/beam", .color = hue.pale, .from = 90, .to = 300, .delay = 0.13, .sorting = order::kBackLight})
        .SetLocalRotation(angle);
  });
}

void BuildRainbow(Entity& root) {
  root.Add<RainbowBomb>();
  AddPrismFigure(root, order::kPiece);
  AddPieceAnimator(root);
}

// `kind` counts from 0, as the enum does, but the pictures count from 1: kind 0 is
// "board/blueprint_1".
void BuildBlueprint(Entity& root, int kind) {
  root.Add<BringDownChip>().spriteType = static_cast<BringDownChip::BringDownSpriteType>(kind);
  Entity& body = AddGroup(root, "body");
  AddLight(body, "fx/glow", kWarmLight.WithAlpha(0.6), 100, order::kAura);
  // The sheet lies still for 2.4 seconds of each loop and then shakes for 0.7. The sheet moves
  // inside the body, so this does not disturb the piece animator.
  Loop(AddPicture(body, "sheet", fmt::format("board/blueprint_{}", kind + 1), order::kPiece),
       {{"", Rotation, Swing(2.4, 3.1, 4, 8, 2)}});
  AddPieceAnimator(root);
}

// This adds no component and no body: it is dressing around a piece, with the ring behind it and
// the lizard on top.
void BuildChameleon(Entity& root) {
  ui::Turn(AddPicture(root, "ring", "board/colour_ring", order::kAura), 6);
  Entity& lizard = AddPicture(root, "lizard", "board/chameleon", order::kTape, {4, 17}, 0.8);
  Loop(lizard, {{"", Rotation, Swing(0, 2.4, 2, 6, 6)}});
}

void BuildColourChange(Entity& root) {
  // The ring draws together to 0.6 at this moment, when the gathered light arrives, and then
  // bursts outwards. The flash begins 0.05 seconds earlier to hide the change of colour.
  constexpr double kChange = 0.6;
  Entity& middle = root.AddChild("middle").SetLocalPosition({0, 22});
  AddGathering(middle, RainbowColors(), 56, kChange);
  Animate(AddPicture(middle, "ring", "board/colour_ring", order::kActor, {}, kPieceScale),
          {{"", Rotation, Ramp(0, 0.9, 0, -900, Ease::InOutSine)},
           {"", Scale, {{0, 1}, {0.3, 1.25}, {kChange, 0.6}, {0.9, 1.5, Ease::OutQuad}}},
           {"", Alpha, Ramp(0.7, 0.9, 1, 0)}});
  AddFlash(middle, kWhite, 90, kChange - 0.05);
}

}  // namespace

// The id copies the name, but two of the builders keep `skin` as a view and read it whenever they
// run. The characters behind it must therefore outlive the pack. The burst gets its picture looked
// up right here.
JewelPack MakeJewelPack(std::string_view skin) {
  JewelPack pack{.id = std::string(skin)};
  for (const Hue& hue : kHues) {
    pack.effSimple.at(hue.id) = With(BuildPlain, hue, skin);
    pack.effSimpleRemove.at(hue.id) = With(BuildPieceBurst, hue.In(skin), hue);
    pack.effCollectBlock.at(hue.id) = With(BuildPlainFlight, hue, skin);
  }
  return pack;
}

void AddPieces(Catalogue& catalogue) {
  const JewelPack gems = MakeJewelPack(kSkins.front());
  // `hue.id` serves as the index into the pack and as the offset from the red name, so each series
  // must list its colours in the order of those ids.
  for (const Hue& hue : kHues) {
    catalogue.Add(SpawnStringBlock::Nth(Block::SimpleBlockRed, hue.id), gems.effSimple.at(hue.id));
    catalogue.Add(SpawnStringEffect::Nth(Effect::SimpleChipCrushRed, hue.id), gems.effSimpleRemove.at(hue.id));
    catalogue.Add(SpawnStringEffect::Nth(Effect::CandyCollectTailBlockRed, hue.id), gems.effCollectBlock.at(hue.id));
  }
  catalogue.AddHues(Block::PlusMoveChipRed, BuildExtraMoves);
  catalogue.Add(Effect::ChameleonChipIdle, BuildChameleon);
  catalogue.Add(Effect::ChameleonChipAction, BuildColourChange);

  catalogue.AddHues(Block::BombRed, BuildBomb);
  catalogue.AddHues(Block::BombMakeRed, [](Entity& root, const Hue& hue) {
    // The figure is added before the entrance, which animates it and adds light and rings around
    // it.
    Entity& figure = AddBombFigure(root, hue, order::kActor).SetLocalScale(kPieceScale);
    AddEntrance(root, figure, {hue.base, hue.pale}, 0.5);
  });
  AddLineBombs<ColorHBomb>(catalogue, Block::HBombRed, Block::HBombMakeRed, kAcross);
  AddLineBombs<ColorVBomb>(catalogue, Block::VBombRed, Block::VBombMakeRed, kUpright);
  catalogue.Add(Block::RainbowBomb, BuildRainbow);
  catalogue.Add(Block::RainbowBombMake, [](Entity& root) {
    AddEntrance(root, AddPrismFigure(root, order::kActor, 0.7), {kWarmLight}, 0.7);
    // The sparkles start from a circle of radius 34 instead of from the middle of the prism.
    AddSparkles(root, {.colors = RainbowColors(), .count = 18, .size = 30, .speed = 460, .delay = 0.13})
        .settings.radius = 34;
  });

  for (int kind = 0; kind < 3; ++kind) {
    catalogue.Add(SpawnStringBlock::Nth(Block::BringDownObjectHat, kind), With(BuildBlueprint, kind));
  }
}

}  // namespace looks
