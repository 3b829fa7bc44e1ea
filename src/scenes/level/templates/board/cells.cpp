/*
 * Assembles the cells of the board and what is fixed to them: floors, outline pieces, walls,
 * entries, exits, portals and glowing edges, besides the frame around a pressed piece. AddCells
 * files builders in the catalogue by name or kind, while DressBoard hands others straight to the
 * board and the game as templates. A builder gets a fresh entity and hangs components and child
 * pictures on it. The selection frame differs in that its component reads ControlAssistant and
 * sets its own place and fade.
 */
#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/cells/slot_gravity.h"
#include "board/cells/wall.h"
#include "pieces/animation/idle_decorations.h"
#include "pieces/chip.h"
#include "play/game_main.h"
#include "play/input/control_assistant.h"
#include "scenes/level/templates/board/cell_markings.h"
#include "scenes/level/templates/kit/effects.h"
#include "scenes/level/templates/topics.h"

namespace looks {
namespace {

using enum Property;

// One picture serves several outline types by being turned. A type with two turns is drawn twice:
// LT_RB gets the inner corner at 0 and again at 180 degrees.
struct FramePiece {
  BoardOutlineType type;
  const char* picture;
  std::vector<double> turns;
};

// Unturned, the edge has its cells below, and the corners their lone cell or gap at the lower right.
std::vector<FramePiece> FramePieces() {
  using enum BoardOutlineType;
  constexpr const char* kEdge = "board/frame_edge";
  constexpr const char* kInner = "board/frame_inner";
  constexpr const char* kOuter = "board/frame_outer";
  return {{HT, kEdge, {0}},          {VL, kEdge, {90}},         {HB, kEdge, {180}},       {VR, kEdge, {270}},
          {LT, kInner, {0}},         {LB, kInner, {90}},        {RB, kInner, {180}},      {RT, kInner, {270}},
          {RoundLT, kOuter, {0}},    {RoundLB, kOuter, {90}},   {RoundRB, kOuter, {180}}, {RoundRT, kOuter, {270}},
          {LT_Edge, kOuter, {0}},    {LB_Edge, kOuter, {90}},   {RB_Edge, kOuter, {180}}, {RT_Edge, kOuter, {270}},
          {LT_RB, kInner, {0, 180}}, {RT_LB, kInner, {90, 270}}};
}

void BuildFramePiece(Entity& root, const FramePiece& piece) {
  for (const double turn : piece.turns) AddPicture(root, "frame", piece.picture, order::kFrame).SetLocalRotation(turn);
}

void BuildCell(Entity& root, Sprite floor) {
  root.Add<SpriteRenderer>(floor, order::kCell);
  root.Add<Slot>();
  root.Add<SlotForChip>();
  root.Add<SlotGravity>();
  root.Add<CellMarkings>();
}

// Markers are drawn for pieces that fall down; the builder turns them.
void AddBobbingArrow(Entity& root, Sprite picture, Vec2 at, double scale) {
  Loop(AddPicture(root, "arrow", picture, order::Above(order::kFixture), at, scale),
       {{"", Y, {{0, 2}, {0.5, -2}, {1, 2}}}});
}

void BuildEntry(Entity& root) {
  root.Add<AnimationBringdownEntry>();
  AddPicture(root, "chute", "board/chute", order::kFixture, {0, -2});
  AddBobbingArrow(root, "board/marker_entry", {0, 0}, 0.72);
}

void BuildExit(Entity& root) {
  root.Add<AnimationBringdownExit>();
  AddBobbingArrow(root, "board/marker_exit", {0, 5}, 1);
}

void BuildGlowingEdge(Entity& root, Color color, double length) {
  // The beam picture lies along x, so a quarter turn stands it upright.
  Entity& edge = AddLight(root, "fx/beam", color, length, order::kFixture).SetLocalRotation(90);
  Loop(edge, {{"", Alpha, {{0, 0.6}, {0.5, 1}, {1, 0.6}}}});
}

// It points right; the board turns "way" to where the region goes next.
void AddRegionArrow(Entity& edge) {
  // The board's turn goes on "way" and the slide on the arrow inside it, so the arrow always
  // slides along the direction it points in.
  Entity& arrow = AddPicture(edge.AddChild("way"), "arrow", "board/chevron", order::Above(order::kFixture), {}, 1.25);
  arrow.Get<SpriteRenderer>()->color = kGold;
  Loop(arrow, {{"", X, {{0, -4}, {0.5, 4}, {1, -4}}}});
}

void BuildTutorialEdge(Entity& root) {
  BuildGlowingEdge(root, kGold, 110);
  auto& line = *AddPicture(root, "line", "ui/rounded", order::kFixture).Get<SpriteRenderer>();
  // The line reaches 2 units past the cell at each end, half its own thickness, so that two lines
  // meeting at a corner fill it.
  line.size = Vec2{4, kCell + 4};
  line.color = kWarmLight;
}

/// Frames the piece that the player has picked, and fades when it is let go.
class SelectionCursor : public Component {
 public:
  void LateUpdate() override {
    constexpr double kFadesPerSecond = 9;
    // Without a ControlAssistant this is an empty reference, and a chip without a slot counts as
    // let go too.
    const Ref<Chip> chip = ControlAssistant::main ? ControlAssistant::main->pressedChip : Ref<Chip>();
    const Slot* slot = chip ? chip->GetSlot() : nullptr;
    // The place is set only while there is a slot, so the frame fades out where it last stood.
    if (slot != nullptr) entity.SetPosition(slot->entity.Position());
    // A full fade takes 1/9 s, about 0.11 s, whatever the frame rate.
    fade->alpha = MoveTowards(fade->alpha, slot != nullptr ? 1 : 0, kFadesPerSecond * Time::Delta());
    // This switches off the child that holds the picture, not the entity of this component, so
    // LateUpdate still runs and can bring the frame back.
    fade->entity.SetActive(fade->alpha > 0);
  }

  // Must be set before the first LateUpdate, which uses it unchecked.
  Ref<CanvasGroup> fade;
};

}  // namespace

void BuildSelectionCursor(Entity& root) {
  Entity& frame = ui::Pulse(AddPicture(root, "frame", "board/selection", order::kFixture), 0.07, 0.8);
  auto& fade = frame.Add<CanvasGroup>();
  fade.alpha = 0;
  root.Add<SelectionCursor>().fade = fade;
}

void DressBoard(BoardManager& board, GameMain& game) {
  board.SpritesSlotBackground = {"board/cell_1", "board/cell_2"};
  board.outlineRectObjectOffset = board.outlineRoundObjectOffset = kCell / 2;
  for (const FramePiece& piece : FramePieces()) {
    // The number of the outline type is its index, and at() throws if the list is too short for
    // it. With keeps a copy of the piece, so the template outlives the temporary list.
    board.TemplateBoardOutlines.at(static_cast<std::size_t>(piece.type)) = With(BuildFramePiece, piece);
  }
  game.bonusCoinTemplate = BuildBonusCoin;
  game.SpriteFilledMilk = "board/water";
  game.TemplateTutorialOutlineEffect = BuildTutorialEdge;
  game.TemplateTutorialGuideCursor = [](Entity& root) {
    AddPicture(root, "hand", "icons/hand", order::kFlight, {}, 0.8);
  };
}

void AddCells(Catalogue& catalogue) {
  catalogue.Add("SlotEmpty", With(BuildCell, Sprite("board/cell_1")));
  catalogue.Add("SlotEmptyRail", With(BuildCell, Sprite("board/belt_turntable")));
  catalogue.Add("Wall", [](Entity& root) {
    root.Add<Wall>();
    root.Add<SpriteRenderer>("board/wall", order::kFixture);
  });
  catalogue.AddHues("EffPotal", [](Entity& root, const Hue& hue) { BuildPortal(root, hue.base); });
  catalogue.Add("BringDownStartInfo", BuildEntry);
  catalogue.Add("BringDownEndInfo", BuildExit);
  catalogue.Add("DragLine", With(BuildGlowingEdge, kWarmLight, 1.5 * kCell));
  catalogue.Add(Prop::MovableBoardEffect, [](Entity& root) {
    root.Add<AnimationBoardLine>();
    root.Add<SpriteRenderer>("board/region_edge", order::kFixture);
    BuildGlowingEdge(root, kWater, 90);
    AddRegionArrow(root);
  });
}

}  // namespace looks
