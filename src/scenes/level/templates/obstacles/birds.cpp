/*
 * Builds the templates of two birds from one set of builders, which take a `Bird` for the
 * pictures, feather colour and scale. `AddBird` assembles the figure and `Flap` sets its wing
 * beating, while the hop, fright and theft add a motion on the figure itself. The tracks find
 * their parts by the child names "body", "bird", "head" and "wing", so these must stay in step
 * with the paths.
 */
#include "board/obstacles/crow.h"
#include "play/goals/throw_collect_item.h"
#include "scenes/level/templates/obstacles/wear.h"
#include "scenes/level/templates/topics.h"

// The crow is a pigeon on screen, and the magical crow a magpie. Both are drawn facing left.
namespace looks {
namespace {

using enum Property;

// Seconds that a hop takes. The fright lasts as long.
constexpr double kHop = 0.583;

struct Bird {
  const char* name;
  Color plumage;
  double bodyScale;  ///< The scale that the rules give the body when they turn it.
};
constexpr Bird kPigeon{"pigeon", Rgb(0xc4cdf0), 0.9};
constexpr Bird kMagpie{"magpie", Rgb(0x5a7fe0), 0.8};

Entity& AddBird(Entity& parent, const Bird& bird, Sorting sorting) {
  const auto part = [&](const char* name) { return fmt::format("board/{}/{}", bird.name, name); };
  Entity& figure = AddPicture(parent, "bird", part("body"), sorting);
  AddPicture(figure, "head", part("head"), sorting, {-10, 6});
  AddPicture(figure, "wing", part("wing"), sorting, {-2, -2});
  return figure;
}

Entity& Flap(Entity& figure) {
  // One beat takes 0.14 seconds, about seven a second. The loop belongs to the wing, which leaves
  // the figure free to take a motion of its own.
  Loop(*figure.Find("wing"), {{"", Rotation, {{0, -10}, {0.07, 80}, {0.14, -10}}}, {"", Scale, Curve::Constant(1.25)}});
  return figure;
}

template <class Kind>
void BuildPerched(Entity& root, const Bird& bird) {
  Entity& body = root.AddChild("body").SetLocalScale(bird.bodyScale);
  root.Add<Kind>().ObjHide = body;
  // The inverse scale cancels that of the body: 0.9 * (1 / 0.9) = 1, so the bird shows at its full
  // size.
  Entity& figure = AddBird(body, bird, order::kBlock).SetLocalScale(1 / bird.bodyScale);
  // In a round of 4.5 seconds the head pecks twice, at 1.35 and 1.65, and later tilts back from
  // 3.6 to 4.3.
  Loop(*figure.Find("head"),
       {{"",
         Rotation,
         {{1.2, 0}, {1.35, 26}, {1.5, 0}, {1.65, 26}, {1.8, 0}, {3.4, 0}, {3.6, -12}, {4.3, -12}, {4.5, 0}}}});
  // The fidget moves the figure and the wing but not the head, whose own loop already turns it.
  AddFidget(
      root,
      {{"body/bird",
        Y,
        {{0, 0}, {0.2, 9, Ease::OutQuad}, {0.4, 0, Ease::InQuad}, {0.6, 6, Ease::OutQuad}, {0.8, 0, Ease::InQuad}}},
       {"body/bird/wing", Rotation, Swing(0, 0.8, 7, 60, 30)}});
}

// The bird peaks at half time, about 0.29 seconds, and leans one way as it rises and the other as
// it comes down. The move to another cell is not part of these tracks.
void BuildHop(Entity& root, const Bird& bird) {
  Animate(Flap(AddBird(root, bird, order::kActor)),
          {{"", Y, {{0, 0}, {kHop / 2, 26, Ease::OutQuad}, {kHop, 0, Ease::InQuad}}},
           {"", Rotation, Swing(0, kHop, 2, -12, -8)}});
}

void BuildFright(Entity& root, const Bird& bird) {
  Animate(Flap(AddBird(root, bird, order::kActor)),
          {{"", Scale, {{0, 1}, {0.1, 1.35, Ease::OutQuad}, {kHop, 1}}}, {"", Rotation, Swing(0, kHop, 7, 18, 4)}});
  AddDebris(root, Matter::Feathers, {.colors = {bird.plumage, kWhite}, .count = 10, .size = 28, .speed = 400});
  AddFlash(root, kWarmLight, 90);
}

void BuildEscape(Entity& root, const Bird& bird) {
  root.Add<ThrownCollectLiteChip>();
  Flap(AddBird(root, bird, order::kFlight));
  // As a stream, the count of 7 means seven feathers a second, left along the way as the bird
  // flies.
  Stream(AddDebris(root, Matter::Feathers, {.colors = {bird.plumage}, .count = 7, .size = 20, .speed = 40}));
}

// The magpie rears up, and pecks as its prey goes.
void BuildTheft(Entity& root) {
  // This enlarges by 1 / 0.8 = 1.25, the inverse of the magpie's body scale. The gathering light
  // hangs below the same body and grows with it.
  Entity& body = root.AddChild("body").SetLocalScale(1 / kMagpie.bodyScale);
  Animate(Flap(AddBird(body, kMagpie, order::kActor)),
          {{"", Y, {{0, 0}, {0.4, 20}, {0.62, 4, Ease::InQuad}, {1.05, 0}}},
           {"", Rotation, {{0, 0}, {0.45, -22}, {0.62, 34, Ease::InCubic}, {1.05, 0}}},
           {"", Scale, {{0, 1}, {0.45, 1.3}, {1.05, 1}}}});
  // Starts at 0.1 and runs for 0.5 seconds, so the light is gathered by 0.6, just before the peck
  // lands at 0.62.
  AddGathering(body, {kHues.back().base, kGold}, 60, 0.5, 0.1);
}

void BuildStolen(Entity& root) {
  AddFlash(root, kHues.back().base, 120, 0.04);
  AddSmoke(root, {.colors = {kHues.back().pale}, .count = 8, .size = 44, .speed = 170});
  AddDebris(root, Matter::Feathers, {.colors = {kMagpie.plumage}, .count = 4, .size = 26, .speed = 300});
}

}  // namespace

// Only the magpie has the two templates of a theft: one for the thief and one for the block it
// robs.
void AddBirds(Catalogue& catalogue) {
  catalogue.Add("Eff_Crow_idle", With(BuildPerched<Crow>, kPigeon));
  catalogue.Add(Prop::CrowMove, With(BuildHop, kPigeon));
  catalogue.Add(Prop::CrowBeAttacked, With(BuildFright, kPigeon));
  catalogue.Add(Prop::CrowRemove, With(BuildEscape, kPigeon));

  catalogue.Add("Eff_MC_idle", With(BuildPerched<MagicalCrow>, kMagpie));
  catalogue.Add(Prop::MagicalCrowMove, With(BuildHop, kMagpie));
  catalogue.Add(Prop::MagicalCrowBeAttacked, With(BuildFright, kMagpie));
  catalogue.Add(Prop::MagicalCrowRemove, With(BuildEscape, kMagpie));
  catalogue.Add(Prop::MagicalCrowAttack, BuildTheft);
  catalogue.Add(Prop::MagicalCrowAttackedBlock, BuildStolen);
}

}  // namespace looks
