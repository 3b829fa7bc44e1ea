/*
 * Builds the layers around a piece as sprites in fixed sorting orders, with the effects that make
 * or remove them. Tiles and water hand some of their parts to a game component that holds on to
 * them, while paint, floods and gushes run by themselves once they appear. The trowel carries an
 * Animator whose clips also bring it out of hiding and start its sparkles. AddLayers files the
 * builders, binding the trowel's width and the side a flood comes from.
 */
#include "board/layers/rock_candy.h"
#include "pieces/animation/idle_decorations.h"
#include "play/goals/throw_collect_item.h"
#include "scenes/level/templates/kit/effects.h"
#include "scenes/level/templates/topics.h"

// What lies between a cell and its piece: tiles and the trowels under them, paint, and water with its pipes.
namespace looks {
namespace {

using enum Property;

constexpr Color kPaint = Rgb(0xff86bf);
constexpr double kFloodTime = 0.24;

void BuildTile(Entity& root) {
  auto& tile = root.Add<RockCandy>();
  tile.sprites = {"board/tile_1", "board/tile_2"};
  tile.sr = root.Add<SpriteRenderer>(Sprite(), order::kTile);
  tile.effSr = AddPicture(root, "upper", {}, order::Above(order::kTile)).Get<SpriteRenderer>();
  tile.effSpeed = 0.3;
  tile.chips = AddDebris(root, Matter::Chunks, {.colors = {Rgb(0x9ff0e4), kWhite}, .count = 7, .size = 20});
  // The chips are made with the tile but must not burst when it appears; they wait for a call
  // through tile.chips.
  tile.chips->settings.playOnEnable = false;
  // Chips already in the air stay on their own course if the tile moves or turns.
  tile.chips->settings.worldSpace = true;
}

// `cells` is the trowel's width. One that lies on its side is stood up when it is freed.
void BuildTrowel(Entity& root, int cells) {
  root.Add<AnimationGingermanUnderTile>();
  root.Add<ThrownCollectGinger>();
  const Sprite picture = cells <= 2 ? "board/trowel_small" : "board/trowel_large";
  // The picture's own size stands for one cell, so a trowel of 3 cells is drawn three times as
  // large. It starts in the hidden order and is raised by the clip event below.
  AddPicture(root, "body", picture, order::kHidden).Get<SpriteRenderer>()->size = picture.Size() * (cells * 1.0);
  // A trowel of 1 cell gives 16 sparkles at speed 450, one of 4 cells 34 at 900. They are held
  // back for the same event.
  AddSparkles(root, {.colors = {kGold, kWarmLight}, .count = 10 + 6 * cells, .size = 40, .speed = 300.0 + 150 * cells})
      .settings.playOnEnable = false;

  // Runs at the very start of either rising clip. It finds the children by name: "body" from above
  // and "particles" from AddParticles, so a change of either name has to be made here too.
  const std::vector<ClipEvent> rise{{0, [](Entity& trowel) {
                                       trowel.Find("body")->Get<SpriteRenderer>()->sorting = order::kFlight;
                                       trowel.Find("particles")->Get<ParticleSystem>()->Play();
                                     }}};
  const Tracks lift{{"body", Scale, {{0, 1}, {0.35, 1.25, Ease::OutBack}, {0.95, 1}}}};
  // Idle plays once and goes back to NoMotion. Its swing is divided by the width, 5 for one cell
  // and 1.25 for four, so that the ends of a long trowel do not sweep too far. Both rising clips
  // share the lift and the event, and differ only in how the body turns.
  root.Add<Animator>(AnimatorGraph{
      .clips = {{.name = "NoMotion"},
                {.name = "Idle", .tracks = {{"body", Rotation, Swing(0, 0.8, 5, 5.0 / cells, 1)}}, .next = "NoMotion"},
                {.name = "Rise",
                 .tracks = lift + Tracks{{"body", Rotation, Swing(0.2, 0.95, 3, 10, 3)}},
                 .events = rise},
                {.name = "Rotation_90",
                 .tracks = lift + Tracks{{"body", Rotation, Ramp(0.15, 0.75, 0, -90, Ease::InOutBack)}},
                 .events = rise}},
      .transitions = {{"SetIdle", "Idle", "NoMotion"}, {"NoRotation", "Rise"}, {"Rotation", "Rotation_90"}}});
}

void BuildFreshPaint(Entity& root) {
  Animate(AddPicture(root, "coat", "board/paint", order::kPaint), {{"", Scale, Ramp(0.08, 0.5, 0, 1, Ease::OutCubic)}});
  Entity& splat = AddPicture(root, "splat", "fx/splat", order::kPaint);
  splat.Get<SpriteRenderer>()->color = kPaint;
  // The splat hides the growing coat and starts to fade at 0.35 s, when the coat has reached about
  // 95% of its size.
  Animate(splat, Sprout(0, 0.2) + Tracks{{"", Alpha, Ramp(0.35, 0.6, 1, 0)}});
  AddDebris(root, Matter::Drops, {.colors = {kPaint}, .count = 6, .size = 11});
}

// The first child is switched on with the water.
void BuildWater(Entity& root) {
  root.Add<SpriteRenderer>("board/water", order::kWater);
  // This has to stay the first child, so add nothing to the root before it.
  Entity& surface = root.AddChild("surface");
  AddFlare(surface, {.color = kWater, .from = 80, .to = 120, .seconds = 0.5, .sorting = order::kAura});
  root.Add<AnimationMilk>().milk = surface;
}

// Water that runs in from the edge or corner at `source`.
void BuildFlood(Entity& root, Vec2 source) {
  Entity& inlet = root.AddChild("inlet").SetLocalPosition(source);
  // Water from an edge grows in height alone, and from a corner in both directions. The inlet sits
  // at the source, so the scaling spreads from there and not from the middle of the cell.
  Animate(inlet, {{"", source.x == 0 ? ScaleY : Scale, Ramp(0, kFloodTime, 0, 1, Ease::Linear)}});
  // Moving the picture back by the source centres it on the cell again. It is full at 0.24 s,
  // holds until 0.5 s and is gone at 1 s.
  Animate(AddPicture(inlet, "water", "board/water", order::kWater, -source), {{"", Alpha, Ramp(0.5, 1, 1, 0)}});
  AddBubbles(root, {.colors = {kWhite}, .count = 5, .size = 13, .speed = 40, .delay = 0.1});
}

void BuildPipe(Entity& root) {
  AddPicture(root, "pipe", "board/pipe", order::kFixture);
  ui::Turn(AddPicture(root, "wheel", "board/hand_wheel", order::kFixture, {0, -12}, 0.8), 5);
}

// Drawn pouring from the pipe above; the exit has it turned round, as it has its arrow.
void BuildGush(Entity& root) {
  ParticleSystem& drops =
      Stream(AddDebris(root, Matter::Drops, {.colors = {kWater, kWhite}, .count = 9, .size = 10, .speed = 70}));
  drops.entity.SetLocalPosition({0, -30});
  drops.sorting = order::kCover;
  // Straight down is 270, so the drops spread by 20 degrees to either side.
  drops.settings.direction = {250, 290};
  drops.settings.area = {36, 0};
  // AddDebris sets a strong downward pull. Without it the drops keep to the way they are aimed,
  // also when turned round.
  drops.settings.gravity = {};
}

void BuildExitArrow(Entity& root) {
  root.Add<AnimationFerrowExit>();
  Loop(AddPicture(root, "arrow", "board/marker_exit", order::kScore, {0, 14}), {{"", Y, {{0, 5}, {0.5, -3}, {1, 5}}}});
}

}  // namespace

void AddLayers(Catalogue& catalogue) {
  catalogue.Add("RockCandy", BuildTile);
  for (int cells = 1; cells <= 4; ++cells) {
    // The doubled width comes first, then the width: 3 cells make "Eff_Saveginger_63".
    catalogue.Add(fmt::format("Eff_Saveginger_{}{}", 2 * cells, cells), With(BuildTrowel, cells));
  }

  catalogue.Add("JellyLayer", [](Entity& root) { root.Add<SpriteRenderer>("board/paint", order::kPaint); });
  catalogue.Add("Obstacle_pastrybag_tray",
                [](Entity& root) { root.Add<SpriteRenderer>("board/bedrock", order::kPaint); });
  catalogue.Add(Effect::JellyLayerMake, BuildFreshPaint);

  catalogue.Add("MilkLayer", BuildWater);
  catalogue.Add(Effect::FillingSweetMilk, With(BuildFlood, Vec2{0, -kCell / 2}));
  catalogue.Add(Effect::FillingSweetMilkDiagonal, With(BuildFlood, Vec2{kCell / 2, -kCell / 2}));
  catalogue.Add("FerrowGate", BuildPipe);
  catalogue.Add("Eff_QXmode_fillmilk", BuildGush);
  catalogue.Add("Eff_straw_arrow2", BuildExitArrow);
  catalogue.Add("CowBell", [](Entity& root) {
    Loop(AddPicture(root, "buoy", "board/lifebuoy", order::kFixture, {0, 10}),
         {{"", Rotation, Swing(0, 3, 2, 18, 18)}});
  });
}

}  // namespace looks
