#include "scenes/level/templates/pieces/figures.h"

namespace looks {

using enum Property;

namespace {

void AddAura(Entity& body, Color color, Sorting sorting) {
  // A figure in the default layer gets its glow just behind the pieces. A figure in another layer
  // gets the back light, so its glow is not left behind on the board.
  const Sorting behind = sorting.layer == SortingLayer::Default ? order::kAura : order::kBackLight;
  // The loop starts and ends at 0.55, so the glow breathes without a jump.
  Loop(AddLight(body, "fx/glow", color, 104, behind), {{"", Alpha, {{0, 0.55}, {0.7, 1}, {1.4, 0.55}}}});
}

// The first clip is the one a new piece starts in. "setBounce" has no transition from "Appear",
// while "setClick" has no source and so works in any state. In "Click" the width and the height
// swing in opposite directions around 1, which makes the body wobble like jelly.
AnimatorGraph PieceGraph() {
  // A new piece finishes growing before it answers a landing.
  return {.clips = {{.name = "Appear",
                     .tracks = {{"body", Scale, Ramp(0, 0.22, 0.3, 1, Ease::InSine)},
                                {"body", Alpha, Ramp(0, 0.22, 0, 1, Ease::InQuad)}},
                     .next = "Idle"},
                    {.name = "Idle"},
                    {.name = "Bounce", .tracks = Squash("body", 0.17), .next = "Idle"},
                    {.name = "Click",
                     .tracks = {{"body", ScaleX, Swing(0, 0.46, 4, 0.22, 0.02, 1)},
                                {"body", ScaleY, Swing(0, 0.46, 4, -0.2, -0.02, 1)}},
                     .next = "Idle"}},
          .transitions = {{"setBounce", "Bounce", "Idle"},
                          {"setBounce", "Bounce", "Bounce"},
                          {"setBounce", "Bounce", "Click"},
                          {"setClick", "Click"}}};
}

}  // namespace

Entity& AddBombFigure(Entity& parent, const Hue& hue, Sorting sorting) {
  Entity& body = AddGroup(parent, "body");
  AddAura(body, hue.base, sorting);
  Entity& shell = ui::Pulse(AddPicture(body, "shell", hue.In("bomb"), sorting), 0.05, 0.7);
  // The spark is a child of the shell, so it stays on the fuse while the shell pulses.
  Entity& fuse = AddLight(shell, "fx/flash", kGold, 30, order::Above(sorting, 2)).SetLocalPosition({22, 25});
  Loop(fuse, {{"", Scale, Swing(0, 0.5, 4, 0.3, 0.2, 1)}, {"", Rotation, Ramp(0, 0.5, 0, 90, Ease::Linear)}});
  return body;
}

Entity& AddLineFigure(Entity& parent, const Hue& hue, double angle, Sorting sorting) {
  Entity& body = AddGroup(parent, "body");
  AddAura(body, hue.base, sorting);
  // An angle other than exactly `kAcross` gets the upright gem, so pass one of the two constants.
  AddPicture(body, "gem", hue.In(angle == kAcross ? "line_h" : "line_v"), sorting);
  Entity& arrows = AddPicture(body, "arrows", "board/line_arrows", order::Above(sorting)).SetLocalRotation(angle);
  // The arrows are already turned, so ScaleX stretches them along the line in both directions of
  // the bomb.
  Loop(arrows, {{"", ScaleX, {{0, 0.96}, {0.3, 1.08, Ease::OutQuad}, {0.8, 0.96}}}});
  return body;
}

Entity& AddPrismFigure(Entity& parent, Sorting sorting, double secondsPerTurn) {
  Entity& body = AddGroup(parent, "body");
  AddAura(body, kWarmLight, sorting);
  // The prism turns under a glass that stands still, so the shine on top keeps its place.
  ui::Turn(AddPicture(body, "prism", "board/prism", sorting), secondsPerTurn);
  AddPicture(body, "glass", "board/prism_glass", order::Above(sorting));
  return body;
}

Entity& AddSawFigure(Entity& parent, Sorting sorting, double secondsPerTurn) {
  Entity& body = AddGroup(parent, "body");
  AddAura(body, kWater.WithAlpha(0.7), sorting);
  ui::Turn(AddPicture(body, "blade", "board/saw", sorting), secondsPerTurn);
  return body;
}

void AddPieceAnimator(Entity& root) {
  // The graph is built on the first call and then shared by all pieces, which spares a copy for
  // each one on the board. It is const because a change would show on every piece at once.
  static const auto graph = std::make_shared<const AnimatorGraph>(PieceGraph());
  root.Add<Animator>(graph);
}

void AddEntrance(Entity& root, Entity& figure, std::vector<Color> colors, double seconds) {
  Animate(figure,
          {{"", Scale, {{0, 0.4}, {seconds * 0.5, 1.4, Ease::OutQuad}, {seconds * 0.78, 0.93}, {seconds - 0.02, 1}}}});
  AddFlare(root, {.sprite = "fx/rays",
                  .color = colors.front(),
                  .from = 70,
                  .to = 210,
                  .seconds = seconds,
                  .spin = 50,
                  .sorting = order::kBackLight});
  AddFlare(root, {.color = kWarmLight.WithAlpha(0.7), .from = 60, .to = 100, .seconds = 0.2, .delay = 0.13});
  AddRing(
      root,
      {.sprite = "fx/band", .color = colors.front(), .from = 70, .to = 160, .seconds = seconds - 0.17, .delay = 0.15});
  // The colours are moved away here, so this call must remain the last one that uses them.
  AddGathering(root, std::move(colors), 72, 0.25);
}

void BuildPieceBurst(Entity& root, Sprite piece, const Hue& hue) {
  Animate(AddPicture(root, "piece", piece, order::kActor, {}, kPieceScale),
          {{"", Scale, {{0, 1}, {0.05, 1.2, Ease::OutQuad}, {0.16, 0, Ease::InQuad}}}});
  AddFlare(root, {.color = hue.base.WithAlpha(0.8),
                  .from = 70,
                  .to = 104,
                  .seconds = 0.28,
                  .delay = 0.03,
                  .sorting = order::kBackLight});
  // The base colour is listed twice to make it more frequent than the pale one. The shards leave
  // at 0.07, while the piece is shrinking and before it is gone at 0.16.
  AddDebris(root, Matter::Shards,
            {.colors = {hue.base, hue.base, hue.pale}, .count = 10, .size = 24, .speed = 270, .delay = 0.07});
  AddSparkles(root, {.colors = {kWarmLight}, .count = 3, .size = 22, .speed = 190, .delay = 0.07});
}

// The tail hangs on the root and the picture is returned, so a caller can scale the picture
// without touching the tail.
Entity& AddFlyingPicture(Entity& root, Sprite picture, Color color, double scale) {
  Entity& item = AddPicture(root, "body", picture, order::kFlight, {}, scale);
  AddTail(root, color);
  return item;
}

}  // namespace looks
