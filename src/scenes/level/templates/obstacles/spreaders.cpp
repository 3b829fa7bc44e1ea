/*
 * Registers the builders that put three obstacles and their effects together from pictures, tracks
 * and particles. The safe and the mould share one set of stun and defeat builders, which take a
 * `Creature` for the name, offset and debris. The sprayer is built per hue and keeps its fill
 * level in an animator graph. Builders and graphs meet through child names: a track or event for
 * "body", "padlock" or "debris" needs a child that was added under that very name. `AddSpreaders`
 * is the way in from outside.
 */
#include "board/obstacles/candy_factory.h"
#include "board/obstacles/chocolate_jail.h"
#include "board/obstacles/green_slime.h"
#include "board/obstacles/pastry_bag.h"
#include "scenes/level/templates/obstacles/wear.h"
#include "scenes/level/templates/topics.h"

// The obstacles that put something on other cells: the safe and its locks, the mould, and the paint sprayer.
namespace looks {
namespace {

using enum Property;

constexpr Color kMould = Rgb(0xa5d94a);

/// The safe and the mould are hidden while they act or suffer, and effects stand in for them.
struct Creature {
  // The middle part of the picture names: "safe" with the mood "awake" gives "board/safe_awake".
  const char* name;
  Vec2 offset;  ///< Undoes the shift that the rules give the obstacle.
  Matter matter;
  Color color;

  // The child is named "body" whatever the mood, so the fidget of the safe and the idle clip of
  // the mould can address it by that name.
  Entity& Add(Entity& root, const char* mood) const {
    return AddPicture(root, "body", fmt::format("board/{}_{}", name, mood), order::kBlock, offset);
  }
};
constexpr Creature kSafe{"safe", {-1.7, -10}, Matter::Chunks, kSteel};
constexpr Creature kHeap{"mould", {}, Matter::Drops, kMould};

void BuildStunStart(Entity& root, const Creature& creature, double seconds) {
  Animate(creature.Add(root, "stunned"), Squash("", 0.25, 0, seconds));
  AddFlare(root, {.sprite = "fx/flash", .from = 60, .to = 130, .seconds = std::min(seconds, 0.25)});
}

void BuildStunned(Entity& root, const Creature& creature) {
  // One loop takes 1.4 seconds, the same as a lap of the dizzy stars, so change the two together.
  // The swing is as wide at its end as at its start, which keeps the repeats even.
  Loop(creature.Add(root, "stunned"), {{"", Rotation, Swing(0, 1.4, 2, 5, 5)}});
  AddDizzyStars(root, creature.offset + Vec2{0, 27});
}

void BuildWaking(Entity& root, const Creature& creature, double seconds) {
  // The squash has the opposite sign to the one in `BuildStunStart`, so the body stretches first
  // as it comes to.
  Animate(creature.Add(root, "awake"), Squash("", -0.14, 0, seconds));
}

void BuildDefeat(Entity& root, const Creature& creature, double seconds) {
  Animate(creature.Add(root, "beaten"), Squash("", 0.4, 0, seconds));
  // The particles live exactly as long as the effect, so none is cut off in flight when `seconds`
  // is up.
  AddDebris(root, creature.matter, {.colors = {creature.color}, .count = 12, .speed = 340}).settings.lifetime = seconds;
}

void BuildBeaten(Entity& root, const Creature& creature) { creature.Add(root, "beaten"); }

void BuildSafe(Entity& root) {
  root.Add<PastryBag>();
  // The pulse scales the body while the fidget turns it. The two work on different properties and
  // can run at once.
  ui::Pulse(kSafe.Add(root, "awake"), 0.03, 1.8);
  AddFidget(root, {{"body", Rotation, Swing(0, 0.7, 5, 7, 2)}});
}

void BuildShot(Entity& root) {
  // The moment of the throw. The body is pressed down until 0.467, has sprung up at 0.567, and the
  // smoke leaves at that same time. The value must stay above 0.1 and below 0.8, or the keys
  // around it get out of order.
  constexpr double kShot = 0.567;
  Animate(kSafe.Add(root, "awake"),
          {{"", ScaleY, {{0, 1}, {kShot - 0.1, 0.7}, {kShot, 1.3, Ease::OutQuad}, {1.2, 1, Ease::OutElastic}}},
           {"", ScaleX, {{0, 1}, {kShot - 0.1, 1.2}, {kShot, 0.82, Ease::OutQuad}, {1.2, 1, Ease::OutElastic}}},
           {"", Y, {{0, 0}, {kShot - 0.1, -9}, {kShot, 9, Ease::OutQuad}, {0.8, 0}}}});
  AddSmoke(root.AddChild("funnel").SetLocalPosition({0, 30}),
           {.colors = {kSmoke}, .count = 5, .size = 30, .speed = 170, .delay = kShot})
      .settings.direction = {30, 150};
}

// It flies for a second, and then waits on its cell for the chains.
void BuildThrownLock(Entity& root) {
  // Two whole turns bring the padlock back upright at the end of the flight. No track fades it, so
  // it stays visible while it waits.
  Animate(AddPicture(root, "padlock", "board/padlock", order::kFlight),
          {{"", Rotation, Ramp(0, 1, 0, -720, Ease::Linear)}, {"", Scale, {{0, 0.5}, {0.5, 1.7}, {1, 1}}}});
  AddTail(root, kGold, 16);
}

Entity& AddChains(Entity& parent) { return AddPicture(parent, "chains", "board/chains", order::kCover); }
Entity& AddPadlock(Entity& parent) { return AddPicture(parent, "padlock", "board/padlock", order::kCover); }

void BuildChaining(Entity& root) {
  // The chains turn into place from 0.1 to 0.5. The padlock starts to swing and the ring spreads
  // at 0.4, just before the turn is over.
  constexpr double kSnap = 0.4;
  // The pictures hang on a child half a cell above the root, so the chains turn about that point
  // and the ring spreads from it.
  Entity& cell = root.AddChild("cell").SetLocalPosition({0, kCell / 2});
  Animate(AddChains(cell), Sprout(0.1, kSnap) + Tracks{{"", Rotation, Ramp(0.1, 0.1 + kSnap, 90, 0)}});
  Animate(AddPadlock(cell), {{"", Rotation, Swing(kSnap, 1, 4, 20, 3)}});
  AddRing(cell, kSteel, 110, 0.3, kSnap);
}

void BuildBrokenLock(Entity& root) {
  Animate(AddChains(root), Burst(0.08));
  // The padlock hops 30 up with a slowing curve and drops to -90 with a quickening one, while X
  // runs evenly; together they draw the arc of a thrown thing. It fades over the last 0.2 seconds
  // of the fall.
  Animate(AddPicture(root, "padlock", "board/padlock", order::kDebris),
          {{"", Y, {{0, 0}, {0.2, 30, Ease::OutQuad}, {0.65, -90, Ease::InQuad}}},
           {"", X, Ramp(0, 0.65, 0, 26, Ease::Linear)},
           {"", Rotation, Ramp(0, 0.65, 0, -150, Ease::Linear)},
           {"", Scale, Ramp(0, 0.2, 1, 1.35)},
           {"", Alpha, Ramp(0.45, 0.65, 1, 0)}});
  AddDebris(root, Matter::Links, {.colors = {kWhite}, .count = 10, .size = 20, .speed = 330, .delay = 0.05});
  AddFlash(root, kGold, 90);
}

void BuildLock(Entity& root) {
  // The lock carries the builder of its own breaking, together with the name for that object.
  // `BuildBrokenLock` therefore has no entry in the catalogue.
  auto& lock = root.Add<ChocolateJail>();
  lock.crushPoolObjectName = "Broken lock";
  lock.TemplateCrushPoolObject = BuildBrokenLock;
  AddChains(root);
  AddPadlock(root);
  // The lock stays still until "SetIdle". The tracks name the child that `AddPadlock` adds, so the
  // chains do not move with it.
  AddFidget(root, {{"padlock", Rotation, Swing(0, 0.9, 5, 24, 4)}, {"padlock", Scale, {{0, 1}, {0.2, 1.2}, {0.9, 1}}}});
}

void AddSafe(Catalogue& catalogue) {
  catalogue.Add("Obstacle_pastrybag_idle", BuildSafe);
  catalogue.Add(Effect::PastryBagAction, BuildShot);
  catalogue.Add(Effect::PastryBagStunStart, With(BuildStunStart, kSafe, 0.583));
  catalogue.Add(Effect::PastryBagStunLoop, With(BuildStunned, kSafe));
  catalogue.Add(Effect::PastryBagStunEnd, With(BuildWaking, kSafe, 0.15));
  catalogue.Add(Effect::PastryBagDamaged, With(BuildDefeat, kSafe, 0.7));
  catalogue.Add(Effect::PastryBagCrushed, With(BuildBeaten, kSafe));
  catalogue.Add(Effect::ThrowingChocolateDrop, BuildThrownLock);
  catalogue.Add(Effect::ChocolateJailMake, BuildChaining);
  catalogue.Add("ChocolateJail", BuildLock);
}

void BuildHeap(Entity& root) {
  root.Add<GreenSlimeParent>();
  kHeap.Add(root, "awake");
  // The clip bears the same name as the catalogue entry of the heap. It loops from the start,
  // being the only one in the graph.
  root.Add<Animator>(AnimatorGraph{
      .clips = {{.name = "Obstacle_Slime_body_idle", .tracks = Squash("body", 0.06, 0, 2), .loop = true}}});
}

void BuildBreeding(Entity& root) {
  Animate(kHeap.Add(root, "awake"),
          {{"", Scale, {{0, 1}, {0.45, 1.3}, {0.6, 0.85, Ease::InQuad}, {1.2, 1, Ease::OutElastic}}},
           {"", Rotation, Swing(0.1, 0.55, 6, 2, 7)}});
  // The smoke comes at 0.55, while the heap collapses from its widest at 0.45 to its flattest at
  // 0.6.
  AddSmoke(root, {.colors = {kMould.WithAlpha(0.6)}, .count = 6, .size = 26, .speed = 240, .delay = 0.55});
}

// The resting patch and both of its moving effects use this one picture and order, so an effect
// can take over from the patch without a visible change.
Entity& AddPatch(Entity& root) { return AddPicture(root, "body", "board/mould_patch", order::kCover); }

void BuildPatch(Entity& root) {
  root.Add<GreenSlimeChild>();
  AddPatch(root);
}

// Shared by the straining and the creeping, so both movements take the same time.
constexpr double kCreep = 0.667;

// `towards` is a step of length one along a single axis. For {1, 0} the patch leans 9 to the right
// and stretches in X, while the Y track has a width of 0 and does nothing.
void BuildStraining(Entity& root, Vec2 towards) {
  Animate(AddPatch(root), {{"", X, Swing(0, kCreep, 1, towards.x * 9, towards.x * 9)},
                           {"", Y, Swing(0, kCreep, 1, towards.y * 9, towards.y * 9)},
                           {"", towards.x != 0 ? ScaleX : ScaleY, Swing(0, kCreep, 1, 0.25, 0.25, 1)}});
}

// The root stays on the cell that the mould comes from. The new patch starts 20 off its middle and
// reaches the middle of the neighbour, a whole `kCell` away, at 0.5. It is full size at 0.667 and
// then fades within 0.03, which leaves the cell to the real patch.
void BuildCreeping(Entity& root, Vec2 towards) {
  Animate(AddPatch(root), {{"", X, Ramp(0, 0.5, towards.x * 20, towards.x * kCell, Ease::InOutSine)},
                           {"", Y, Ramp(0, 0.5, towards.y * 20, towards.y * kCell, Ease::InOutSine)},
                           {"", Scale, {{0, 0}, {0.3, 0.5}, {kCreep, 1, Ease::OutBack}}},
                           {"", Alpha, Ramp(kCreep, kCreep + 0.03, 1, 0)}});
}

void BuildMouldPop(Entity& root) {
  Entity& splat = AddPicture(root, "splat", "fx/splat", order::kActor);
  splat.Get<SpriteRenderer>()->color = kMould;
  Animate(splat, {{"", Scale, Ramp(0, 0.33, 0.3, 1.35)}, {"", Alpha, Ramp(0.3, 0.55, 1, 0)}});
  AddDebris(root, Matter::Drops, {.colors = {kMould}, .count = 12, .size = 15, .speed = 320, .delay = 0.1});
}

void AddMould(Catalogue& catalogue) {
  catalogue.Add("Obstacle_Slime_body_idle", BuildHeap);
  catalogue.Add(Effect::GreenSlimeParentBreed, BuildBreeding);
  catalogue.Add(Effect::GreenSlimeParentStunStart, With(BuildStunStart, kHeap, 0.167));
  catalogue.Add(Effect::GreenSlimeParentStunLoop, With(BuildStunned, kHeap));
  catalogue.Add(Effect::GreenSlimeParentStunEnd, With(BuildWaking, kHeap, 0.333));
  catalogue.Add(Effect::GreenSlimeParentDeathStart, With(BuildDefeat, kHeap, 0.41));
  catalogue.Add(Effect::GreenSlimeParentDeathLoop, With(BuildBeaten, kHeap));
  catalogue.Add("Obstacle_Slime_idle", BuildPatch);
  catalogue.Add(Effect::GreenSlimePop, BuildMouldPop);

  // Up, down, right, left. The order is part of the contract: `way` also counts the effects on
  // from the first of each series, so a swap here would send the mould the wrong way.
  constexpr std::array<Vec2, 4> kWays{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  for (int way = 0; way < 4; ++way) {
    catalogue.Add(SpawnStringEffect::Nth(Effect::GreenSlimeBreedingStartT, way), With(BuildStraining, kWays.at(way)));
    catalogue.Add(SpawnStringEffect::Nth(Effect::GreenSlimeBreedingEndT, way), With(BuildCreeping, kWays.at(way)));
  }
}

void BuildSprayer(Entity& root, const Hue& hue) {
  // The component gets the id of the hue, so the colour it spews agrees with the pictures chosen
  // below.
  root.Add<CandyFactory>().SpewCandyID = hue.id;
  AddPicture(root, "body", hue.In("sprayer", 0), order::kBlock);
  Entity& nozzle = AddDebrisHolder(root).SetLocalPosition({0, 30});
  AddSmoke(nozzle, {.colors = {hue.base.WithAlpha(0.8)}, .count = 8, .size = 30, .speed = 300}).settings.direction = {
      50, 130};
  // This has to follow `AddSmoke`, since it reaches just the children that exist by now. Otherwise
  // the smoke would puff as soon as the sprayer appears.
  HoldBack(nozzle);

  // Builds the clip for one more portion of paint: a squash, and the picture for that fill level.
  // The reference to `hue` is fine because the lambda runs only inside this function, and the
  // event keeps its own copy of the picture.
  const auto filled = [&](const char* name, int steps) {
    return Clip{
        .name = name, .tracks = Squash("body", 0.2, 0, 0.4), .events = {ChangePicture(hue.In("sprayer", steps))}};
  };
  // A transition reads trigger, target, source; without a source it applies in any state. Two
  // "InputJam" lead from "Empty" through "OneThird" to "TwoThirds", and "ExplodeJam" then fills it
  // up. "Spraying" puts back picture 0 after 0.2 seconds, so "Empty" needs no picture event of its
  // own.
  root.Add<Animator>(AnimatorGraph{
      .clips = {{.name = "Empty"},
                filled("OneThird", 1),
                filled("TwoThirds", 2),
                {.name = "Full",
                 .tracks = {{"body", Rotation, Swing(0, 0.2, 2, 7, 7)}, {"body", Scale, Curve::Constant(1.1)}},
                 .events = {ChangePicture(hue.In("sprayer", 3))},
                 .loop = true},
                {.name = "Spraying",
                 .tracks = Squash("body", 0.3, 0, 0.6),
                 .events = {ThrowDebris(), ChangePicture(hue.In("sprayer", 0), 0.2)},
                 .next = "Empty"}},
      .transitions = {{"InputJam", "OneThird", "Empty"},
                      {"InputJam", "TwoThirds", "OneThird"},
                      {"ExplodeJam", "Full"},
                      {"EndWating", "Spraying"}}});
}

// It flies for a second.
void BuildPaintBlob(Entity& root, const Hue& hue) {
  Entity& blob = AddPicture(root, "blob", "fx/drop", order::kFlight, {}, 1.5);
  blob.Get<SpriteRenderer>()->color = hue.base;
  // The wobble lasts for the whole flight, and the fade begins only after it, so the blob arrives
  // fully visible.
  Animate(blob, {{"", ScaleX, Swing(0, 1, 7, 0.2, 0.2, 1)}, {"", Alpha, Ramp(1, 1.05, 1, 0)}});
  AddTail(root, hue.base, 26);
}

void BuildPaintSplash(Entity& root, const Hue& hue) {
  Entity& splat = AddPicture(root, "splat", "fx/splat", order::kActor, {}, 1.25);
  splat.Get<SpriteRenderer>()->color = hue.base;
  Animate(splat, {{"", Scale, Ramp(0, 0.14, 0.5, 1, Ease::OutBack)}, {"", Alpha, Ramp(0.2, 0.5, 1, 0)}});
  AddDebris(root, Matter::Drops, {.colors = {hue.base, hue.pale}, .count = 9, .size = 12, .speed = 300});
}

}  // namespace

// For the sprayer and its paint, `AddHues` takes the first name of a series and hands the builder
// the hue to draw.
void AddSpreaders(Catalogue& catalogue) {
  AddSafe(catalogue);
  AddMould(catalogue);
  catalogue.AddHues("Eff_jam_", BuildSprayer);
  catalogue.AddHues(Effect::JamShootRed, BuildPaintBlob);
  catalogue.AddHues(Effect::JamSpreadRed, BuildPaintSplash);
}

}  // namespace looks
