/*
 * Supplies the animator parts that obstacles share: clip events that swap a picture or throw
 * debris, a graph that wears an obstacle down level by level, and a fidget on demand. The events
 * look up "body" and "debris" when they fire, so the obstacle must have added those children by
 * then. Particles meant for `ThrowDebris` go under the debris holder first and are then silenced
 * by `HoldBack`.
 */
#include "scenes/level/templates/obstacles/wear.h"

namespace looks {

using enum Property;

ClipEvent ChangePicture(Sprite picture, double time) {
  // The picture is captured by value, because the event fires long after the caller's arguments
  // are gone.
  return {time, [picture](Entity& root) { root.Find("body")->Get<SpriteRenderer>()->sprite = picture; }};
}

Entity& AddDebrisHolder(Entity& root) { return root.AddChild("debris"); }

void HoldBack(Entity& holder) {
  // Every child of the holder must carry a particle system; `ThrowDebris` relies on the same.
  for (Entity* child : holder.Children()) child->Get<ParticleSystem>()->settings.playOnEnable = false;
}

ClipEvent ThrowDebris(double time) {
  return {time, [](Entity& root) {
            for (Entity* child : root.Find("debris")->Children()) child->Get<ParticleSystem>()->Play();
          }};
}

Tracks Flinch() {
  return {{"body", Scale, {{0, 1}, {0.06, 1.16, Ease::OutQuad}, {0.3, 1}}},
          {"body", Rotation, Swing(0, 0.34, 4, 8, 1)}};
}

// With three pictures the clips are "Level3", "Level2", "Level1" and "Broken". The first hit shows
// `pictures[1]`, the second `pictures[0]`, and the third breaks the obstacle. The starting clip
// has no picture event, so the caller must already show the last picture.
void AddWear(Entity& root, const std::vector<Sprite>& pictures) {
  const auto stateOf = [](std::size_t level) { return level > 0 ? fmt::format("Level{}", level) : "Broken"; };
  AnimatorGraph graph{.clips = {{.name = stateOf(pictures.size())}}};
  for (std::size_t level = pictures.size(); level > 0; --level) {
    graph.transitions.push_back({"SetLevelDown", stateOf(level - 1), stateOf(level)});
    // The top level already has its clip, and no hit leads into it.
    if (level == pictures.size()) continue;
    graph.clips.push_back(
        {.name = stateOf(level), .tracks = Flinch(), .events = {ChangePicture(pictures[level - 1]), ThrowDebris()}});
  }
  graph.clips.push_back({.name = stateOf(0),
                         .tracks = {{"body", Scale, Ramp(0, 0.14, 1, 1.25)}, {"body", Alpha, Ramp(0.04, 0.14, 1, 0)}},
                         .events = {ThrowDebris()}});
  root.Add<Animator>(std::move(graph));
}

void AddFidget(Entity& root, Tracks tracks) {
  // "SetIdle" is accepted from "NoMotion" alone, so a fidget under way is not started over.
  root.Add<Animator>(
      AnimatorGraph{.clips = {{.name = "NoMotion"}, {.name = "Idle", .tracks = std::move(tracks), .next = "NoMotion"}},
                    .transitions = {{"SetIdle", "Idle", "NoMotion"}}});
}

void AddDizzyStars(Entity& parent, Vec2 at) {
  constexpr int kStars = 3;
  constexpr int kSteps = 12;
  constexpr double kLap = 1.4;
  for (int star = 0; star < kStars; ++star) {
    std::vector<Curve::Key> x;
    std::vector<Curve::Key> y;
    // The last step is included on purpose: step 12 is 360 degrees, the same place as step 0, so
    // the loop closes without a jump. The stars start 120 degrees apart on a flat ellipse, 25 by
    // 6; star 0 is at {0, 6} after three steps, at 0.35 seconds.
    for (int step = 0; step <= kSteps; ++step) {
      const Vec2 place = Direction(360.0 * step / kSteps + 360.0 * star / kStars) * Vec2{25, 6};
      x.push_back({kLap * step / kSteps, place.x, Ease::Linear});
      y.push_back({kLap * step / kSteps, place.y, Ease::Linear});
    }
    Loop(AddPicture(parent, "star", "fx/star", order::kCover, at, 0.68), {{"", X, Curve(x)}, {"", Y, Curve(y)}});
  }
}

}  // namespace looks
