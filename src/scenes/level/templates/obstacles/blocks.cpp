/*
 * Builds the templates of the standing obstacles and of the effects that play when they are hit or
 * removed. Crates and rubble share `AddBreakable`, where the wear animation works through a list
 * of level pictures. Bottles and taps share `AddFlinching`, where the obstacle's own class keeps
 * the level and the animator only shows the blow. Builders add the game component to the root and
 * the pictures below it, mostly as "body", the name that tracks and lookups use. `AddBlocks`
 * registers them all, with `AddBarriers` for the tape and cones.
 */
#include "board/digging/dig.h"
#include "board/model/board_enums.h"
#include "board/obstacles/crunky.h"
#include "board/obstacles/dig_blank.h"
#include "board/obstacles/fruits_box.h"
#include "board/obstacles/milk_carton.h"
#include "board/obstacles/number_chocolate.h"
#include "board/obstacles/oreo_cracker.h"
#include "board/obstacles/pocket.h"
#include "board/obstacles/rescue_friend.h"
#include "board/obstacles/sprite_drink.h"
#include "board/obstacles/yarn.h"
#include "play/goals/throw_collect_item.h"
#include "scenes/level/templates/obstacles/wear.h"
#include "scenes/level/templates/pieces/figures.h"
#include "scenes/level/templates/topics.h"

// The obstacles that stand still until they are hit: boxes, rubble, bottles, numbers, cones, and the things for water.
namespace looks {
namespace {

using enum Property;

// The highest level of crates, rubble, bottles and cones. A higher value needs pictures, block
// types and cone effects to match.
constexpr int kMostLevels = 3;
constexpr Color kDust = Rgb(0xe8d2b4, 0.8);

// Lists the pictures from the weakest level up: "board/crate" with 2 gives "board/crate_1" and
// "board/crate_2". The list is empty if `highest` is below 1.
std::vector<Sprite> Levels(std::string_view family, int highest) {
  std::vector<Sprite> pictures;
  for (int level = 1; level <= highest; ++level) pictures.emplace_back(fmt::format("{}_{}", family, level));
  return pictures;
}

// `levels` must not be empty, since its last picture is the one shown at the start. The
// `CanvasGroup` lets the body fade together with whatever is put inside it, such as the buried
// thing in rubble.
void AddBreakable(Entity& root, const std::vector<Sprite>& levels, Matter matter, const Spray& spray) {
  AddPicture(root, "body", levels.back(), order::kBlock).Add<CanvasGroup>();
  Entity& debris = AddDebrisHolder(root);
  // Smoke and pieces both go into the holder, so that they are held back and thrown as one.
  AddSmoke(debris, {.colors = {kDust}, .count = 4, .size = 36, .speed = 170});
  AddDebris(debris, matter, spray);
  HoldBack(debris);
  AddWear(root, levels);
}

void BuildCrate(Entity& root, int level) {
  root.Add<Crunky>().level = level;
  AddBreakable(root, Levels("board/crate", level), Matter::Splinters,
               {.colors = {Rgb(0xf7c98a), Rgb(0xd98f4a)}, .count = 10, .size = 34, .speed = 320});
}

// One family of rubble, told apart by what lies in it. `weakest` is the block type of level 1,
// from which the higher levels are counted.
struct RubbleKind {
  const char* prefix;  ///< Of the templates' names, which end in the level.
  IBlockType weakest;
  const char* buried;
};

constexpr auto kRubbleKinds = std::to_array<RubbleKind>({
    {"Obstacle_D_normal_lv", IBlockType::Digging_HP1, ""},
    {"Obstacle_D_normal_Candy_lv", IBlockType::Digging_HP1_Collect, "board/buried/wrench"},
    {"Obstacle_D_Question_b1_lv", IBlockType::Digging_HP1_Bomb1, "board/buried/dynamite"},
    {"Obstacle_D_Question_b2_lv", IBlockType::Digging_HP1_Bomb2, "board/buried/moves"},
    {"Obstacle_D_Question_b3_lv", IBlockType::Digging_HP1_Bomb3, "board/buried/column"},
    {"Obstacle_D_normal_Treasure_G1_lv", IBlockType::Digging_HP1_Treasure_G1, "board/buried/goblet"},
    {"Obstacle_D_normal_Treasure_G2_lv", IBlockType::Digging_HP1_Treasure_G2, "board/buried/watch"},
    {"Obstacle_D_normal_Treasure_G3_lv", IBlockType::Digging_HP1_Treasure_G3, "board/buried/key"},
});

void BuildRubble(Entity& root, const RubbleKind& kind, int level) {
  // The block types of a family must follow one another by level: level 3 of the first kind is
  // `Digging_HP1` + 2.
  root.Add<Dig>(kind.weakest + (level - 1), level);
  AddBreakable(root, Levels("board/rubble", level), Matter::Chunks,
               {.colors = {Rgb(0xd9a875), Rgb(0xd0704e), Rgb(0xa9a6c4)}, .count = 10, .size = 22, .speed = 300});
  // This has to follow `AddBreakable`, which makes the "body". As a child of it the buried picture
  // shares its motion, and `kCover` draws it in front of the rubble.
  AddPicture(*root.Find("body"), "buried", kind.buried, order::kCover);
}

// An obstacle that keeps its state itself, and only flinches and throws its "debris" at "SetLevelDown".
void AddFlinching(Entity& root) {
  // The "debris" child must exist by now, as the result of `Find` is used unchecked. Callers
  // therefore fill an `AddDebrisHolder` first.
  HoldBack(*root.Find("debris"));
  // The hit plays the flinch, and its event throws the debris. The animator changes no picture:
  // that is left to the component on the root.
  root.Add<Animator>(
      AnimatorGraph{.clips = {{.name = "NoMotion"}, {.name = "Hit", .tracks = Flinch(), .events = {ThrowDebris()}}},
                    .transitions = {{"SetLevelDown", "Hit"}}});
}

// Used both for a hit that the bottle survives and for its end, so the two look alike.
void AddBrokenGlass(Entity& parent, const Hue& hue) {
  AddDebris(parent, Matter::Shards, {.colors = {hue.pale, hue.base}, .count = 7, .size = 18});
  AddDebris(parent, Matter::Drops, {.colors = {hue.base}, .count = 8, .size = 11, .speed = 320});
}

// Swells and goes up in a puff.
void BuildVanishing(Entity& root, Sprite picture) {
  // The picture is gone at 0.1, and the smoke starts at 0.05 so that it is already there to cover
  // the gap.
  Animate(AddPicture(root, "body", picture, order::kActor), Burst(0.1));
  AddSmoke(root, {.colors = {kSmoke}, .count = 6, .size = 38, .speed = 200, .delay = 0.05});
}

void BuildBottles(Entity& root, const Hue& hue) {
  auto& drink = root.Add<SpriteDrink>();
  // Level n is at index n - 1. The body starts with the picture of the highest level.
  for (int level = 1; level <= kMostLevels; ++level) drink.levelSprites.push_back(hue.In("bottles", level));
  // The hue is part of the name, as in "Broken red bottle", because the effect differs by colour
  // and must not be shared between hues.
  drink.crushPoolObjectName = fmt::format("Broken {} bottle", hue.name);
  // The hue is captured by value because this runs later, when the builder's argument may be gone.
  drink.TemplateCrushPoolObject = [hue](Entity& effect) {
    BuildVanishing(effect, hue.In("bottles", 1));
    AddBrokenGlass(effect, hue);
  };
  drink.spriteRenderer = AddPicture(root, "body", hue.In("bottles", kMostLevels), order::kBlock).Get<SpriteRenderer>();
  AddBrokenGlass(AddDebrisHolder(root), hue);
  AddFlinching(root);
}

void BuildTap(Entity& root) {
  auto& tap = root.Add<MilkCarton>();
  tap.crushPoolObjectName = "Spent tap";
  // The `Sprite` is made here so that the bound argument already has the type that
  // `BuildVanishing` takes.
  tap.TemplateCrushPoolObject = With(BuildVanishing, Sprite("board/tap"));
  AddPicture(root, "body", "board/tap", order::kBlock);
  AddDebris(AddDebrisHolder(root), Matter::Drops, {.colors = {kWater, kWhite}, .count = 14, .size = 13, .speed = 340});
  AddFlinching(root);
}

void BuildWaitingNumber(Entity& root) {
  auto& block = root.Add<NumberChocolateBlock>();
  // There is one waiting picture for each number, so number n is at index n - 1.
  block.deactiveBlockSprites = Levels("board/number/waiting", NumberChocolateChip::kNumbers);
  block.crushPoolObjectName = "Freed number";
  block.TemplateCrushPoolObject = [](Entity& effect) {
    AddFlash(effect, kGold, 110);
    AddSparkles(effect, {.colors = {kGold, kWarmLight}, .count = 8, .size = 26});
  };
  block.spriteRenderer = AddPicture(root, "body", "board/number/waiting_1", order::kBlock).Get<SpriteRenderer>();
}

void BuildNumber(Entity& root) {
  auto& piece = root.Add<NumberChocolateChip>();
  // The list runs through all numbers of one hue before the next, so a picture is at hue.id *
  // kNumbers + n - 1. Green 2 is at 3 * kNumbers + 1. Swapping the loops would mix up colours and
  // numbers.
  for (const Hue& hue : kHues) {
    for (int n = 1; n <= NumberChocolateChip::kNumbers; ++n) piece.activeBlockSprites.push_back(hue.In("number", n));
  }
  piece.spriteRenderer = AddPicture(root, "body", kHues.front().In("number", 1), order::kPiece).Get<SpriteRenderer>();
  AddPieceAnimator(root);
}

void BuildDuck(Entity& root) {
  root.Add<OreoCracker>();
  // The rocking belongs to the inner picture, which leaves the group "body" free for the motions
  // of the piece animator.
  Loop(AddPicture(AddGroup(root, "body"), "duck", "board/duck", order::kPiece),
       {{"", Rotation, Swing(0, 2.2, 2, 7, 7)}});
  AddPieceAnimator(root);
}

void BuildFlower(Entity& root) {
  root.Add<RescueFriend>();
  AddPicture(root, "body", "board/flower_thirsty", order::kBlock);
  // The squash drives scale and height while the extra track turns the body, so the two can
  // overlap. The sway outlasts the squash by 0.4 seconds and dies down from about 7 degrees to 3.
  AddFidget(root, Squash("body", 0.12, 0, 0.6) + Tracks{{"body", Rotation, Swing(0, 1, 4, 8, 2)}});
}

void BuildValve(Entity& root) {
  root.Add<ConnectionObj>();
  root.Add<ThrownCollectLiteChip>();
  AddPicture(root, "body", "board/hand_wheel", order::kBlock);
}

void BuildCarton(Entity& root) {
  root.Add<FruitsBox>();
  root.Add<FruitsBoxDragEnable>();
  AddPicture(root, "body", "board/carton", order::kBlock);
}

void BuildToolbox(Entity& root) {
  root.Add<Pocket>();
  AddPicture(root, "body", "board/toolbox", order::kBlock);
}

// The saw comes in from `side`, and the toolbox gulps it down.
void BuildCatch(Entity& root, Vec2 side) {
  // `side` is a step of one cell: for {0, -1} the saw starts 68 below and ends 4 above the middle,
  // with X staying 0. It arrives at 0.18 and has shrunk to nothing by 0.22.
  Animate(AddSawFigure(root, order::kDebris, 0.22), {{"", X, Ramp(0, 0.18, side.x * kCell, 0, Ease::Linear)},
                                                     {"", Y, Ramp(0, 0.18, side.y * kCell, 4, Ease::Linear)},
                                                     {"", Scale, Ramp(0, 0.22, kPieceScale, 0, Ease::InQuad)}});
  // The squash starts at 0.15, just before the saw arrives, and is over at 0.55. Only then does
  // the toolbox fade, from 0.6 to 0.7.
  Animate(AddPicture(root, "toolbox", "board/toolbox", order::kActor),
          Squash("", 0.22, 0.15, 0.4) +
              Tracks{{"", Scale, {{0, 1}, {0.15, 1.3}, {0.6, 1}}}, {"", Alpha, Ramp(0.6, 0.7, 1, 0)}});
  // Delayed to 0.16, so that the streaks fly as the saw goes in.
  AddStreaks(root, {.colors = {kGold, kFire}, .count = 12, .size = 36, .speed = 460, .delay = 0.16});
}

void BuildKnockedCone(Entity& root, int level) {
  const Sprite picture = fmt::format("board/cone_{}", level);
  // The cone rocks on the spot for half a second, then tumbles through 390 degrees, from -10 to
  // -400, while it flies aside in an arc. It fades over the last 0.2 seconds.
  Animate(AddPicture(root, "body", picture, order::kActor),
          {{"", Rotation, {{0, 0}, {0.1, 16}, {0.24, -18}, {0.38, 22}, {0.5, -10}, {1, -400, Ease::Linear}}},
           {"", X, Ramp(0.5, 1, 0, 46, Ease::Linear)},
           {"", Y, {{0.5, 0}, {0.72, 52, Ease::OutQuad}, {1, -30, Ease::InQuad}}},
           {"", Alpha, Ramp(0.8, 1, 1, 0)}});
  // The dust rises at 0.5, the moment the cone leaves the ground.
  AddSmoke(root, {.colors = {kDust}, .count = 5, .size = 32, .speed = 180, .delay = 0.5});
}

// The cone of that level hops off the next weaker one, which stands in until the real one is back.
void BuildUnstackedCone(Entity& root, int level) {
  // `level` must be 2 or more, because the picture below is that of `level` - 1. The lower cone is
  // drawn behind the upper one and gives way as the other takes off.
  Animate(AddPicture(root, "lower", fmt::format("board/cone_{}", level - 1), order::kBlock), Squash("", 0.2, 0, 0.45));
  Animate(AddPicture(root, "upper", fmt::format("board/cone_{}", level), order::kActor),
          {{"", Y, Ramp(0, 0.4, 0, 60)},
           {"", Rotation, Ramp(0, 0.4, 0, 70, Ease::InQuad)},
           {"", Alpha, Ramp(0.2, 0.4, 1, 0)}});
  AddSparkles(root, {.colors = {kGold}, .count = 5, .size = 26});
}

void AddBarriers(Catalogue& catalogue) {
  catalogue.Add("Yarn", [](Entity& root) { root.Add<Yarn>(); });
  catalogue.Add("YarnImg", [](Entity& root) { root.Add<SpriteRenderer>("board/tape", order::kTape); });
  catalogue.Add(Effect::RemoveYarn, [](Entity& root) {
    AddDebris(root, Matter::Splinters, {.colors = {kGold, kGold, Rgb(0x4a3362)}, .count = 6, .size = 24, .speed = 200});
  });
  for (int level = 1; level <= kMostLevels; ++level) {
    // `level` is captured by value, since the builder runs after the loop has moved on.
    catalogue.Add(fmt::format("ribbon_0{}_before", level), [level](Entity& root) {
      root.Add<SpriteRenderer>(fmt::format("board/cone_{}", level), order::kBlock);
    });
  }
  // Level 1 has no cone below it and is knocked over. Levels 2 and 3 lose one level in the plain
  // effects, and go down whole in the ones that end in "Finish".
  catalogue.Add(Effect::RemoveClothButtonHP1, With(BuildKnockedCone, 1));
  catalogue.Add(Effect::RemoveClothButtonHP2, With(BuildUnstackedCone, 2));
  catalogue.Add(Effect::RemoveClothButtonHP3, With(BuildUnstackedCone, 3));
  catalogue.Add(Effect::RemoveClothButtonHP2Finish, With(BuildKnockedCone, 2));
  catalogue.Add(Effect::RemoveClothButtonHP3Finish, With(BuildKnockedCone, 3));
}

}  // namespace

void AddBlocks(Catalogue& catalogue) {
  for (int level = 1; level <= kMostLevels; ++level) {
    catalogue.Add(fmt::format("Obstacle_Crunky_lv{}", level), With(BuildCrate, level));
    // Eight kinds at three levels make 24 templates, with names such as "Obstacle_D_normal_lv3".
    for (const RubbleKind& kind : kRubbleKinds) {
      catalogue.Add(fmt::format("{}{}", kind.prefix, level), With(BuildRubble, kind, level));
    }
  }
  catalogue.Add("Obstacle_D_Blank", [](Entity& root) {
    root.Add<DigBlank>();
    // `kAura` puts the bedrock behind pieces and blocks but in front of tiles and their markings.
    root.Add<SpriteRenderer>("board/bedrock", order::kAura);
  });
  catalogue.Add("Obstacle_FruitsBox", BuildCarton);
  catalogue.Add("BlockCrush", [](Entity& root) {
    // The builder is reused for the carton's end, and the cardboard chunks are added to its puff
    // of smoke.
    BuildVanishing(root, "board/carton");
    AddDebris(root, Matter::Chunks, {.colors = {Rgb(0xdcae74)}, .size = 22});
  });
  catalogue.AddHues("Obstacle_Sprite_Drink_", BuildBottles);
  catalogue.Add("Obstacle_Number_Chocolate", BuildWaitingNumber);
  catalogue.Add(Block::NumberChocolate, BuildNumber);

  catalogue.Add("Obstacle_MilkCarton", BuildTap);
  catalogue.Add(Block::OreoCracker, BuildDuck);
  catalogue.Add("Obstacle_gingerman_idle", BuildFlower);
  catalogue.Add("Obstacle_Connection", BuildValve);
  catalogue.Add(Effect::RescueFriendCrush, [](Entity& root) {
    AddRing(root, kWater, 150, 0.45);
    AddDebris(root, Matter::Drops, {.colors = {kWater, Rgb(0xff9dcb)}, .count = 14, .size = 13, .speed = 340});
  });

  catalogue.Add("Obstacle_Pocket", BuildToolbox);
  // The vector points from the toolbox to the cell the saw comes from, so "Top" starts one cell
  // above.
  catalogue.Add(Effect::PocketGoalInTop, With(BuildCatch, Vec2{0, 1}));
  catalogue.Add(Effect::PocketGoalInBottom, With(BuildCatch, Vec2{0, -1}));
  catalogue.Add(Effect::PocketGoalInRight, With(BuildCatch, Vec2{1, 0}));
  catalogue.Add(Effect::PocketGoalInLeft, With(BuildCatch, Vec2{-1, 0}));
  AddBarriers(catalogue);
}

}  // namespace looks
