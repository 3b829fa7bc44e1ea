/*
 * Draws the marks that show how pieces move through a cell: belts, ducts, arrows for unusual
 * falls, and portals. `Start` chooses between belt and fall marks once, then adds the duct of the
 * cell's position. `LateUpdate` only watches for a change of position and swaps the duct; the
 * other marks are children of their cells and travel with them.
 */
#include "scenes/level/templates/board/cell_markings.h"

#include "board/board_manager.h"
#include "board/cells/slot_teleport.h"
#include "pieces/animation/idle_decorations.h"
#include "scenes/level/templates/kit/effects.h"

namespace looks {
namespace {

using enum Property;

double AngleTo(Side side) { return AngleOf(BoardManager::SideStep(side)); }

// An arrow that keeps crossing the side of the cell that lies at `angle`.
void AddChevron(Entity& cell, double angle, Color color, double size = 0.8) {
  // The arm turns about the cell's centre and the chevron sits half a cell out along it, so one
  // angle sets both the side and the direction of the arrow. It drifts from -4 to 4, and its alpha
  // is lowest at both ends, which softens the jump back when the loop restarts.
  Entity& arm = cell.AddChild("way").SetLocalRotation(angle);
  Entity& chevron = AddPicture(arm, "chevron", "board/chevron", order::kTape, {kCell / 2, 0}, size);
  chevron.Get<SpriteRenderer>()->color = color;
  Loop(chevron, {{"", X, Ramp(0, 1.2, -4, 4, Ease::Linear)},
                 {"", Alpha, {{0, 0.3}, {0.3, color.a}, {0.9, color.a}, {1.2, 0.3}}}});
}

}  // namespace

void CellMarkings::Start() {
  const Ref<Slot> slot = entity.Get<Slot>();
  // Leaves without marks when there is no board or the board does not hold this very slot at its
  // position. `cell` then stays empty, which also keeps `LateUpdate` idle.
  if (!BoardManager::main || BoardManager::main->GetSlot(slot->Position()) != slot) return;
  if (slot->isRailRoad) {
    MarkBelt(*slot);
  } else {
    MarkFall(*slot);
  }
  cell = slot;
  markedAt = slot->Position();
  MarkDuct(BoardManager::main->boardData->tunnel[markedAt]);
}

// In a square that turns, a duct belongs to the position and not to the cell.
void CellMarkings::LateUpdate() {
  if (!cell || cell->Position() == markedAt) return;
  markedAt = cell->Position();
  // The old picture has to go first, as `MarkDuct` only adds one, and adds nothing where the new
  // position has no duct.
  if (duct) duct->Destroy();
  MarkDuct(BoardManager::main->boardData->tunnel[markedAt]);
}

void CellMarkings::MarkBelt(const Slot& slot) {
  Side out = Side::Null;
  Side in = Side::Null;
  for (const Side side : Utils::straightSides) {
    const Ref<Slot> neighbour = BoardManager::main->GetNearSlot(slot.x, slot.y, side);
    if (!neighbour) continue;
    if (neighbour == slot.railNextSlot) out = side;
    // `in` is the direction of travel and not the side of the neighbour: a left neighbour that
    // leads here gives right. On a straight run `in` and `out` are therefore equal.
    if (neighbour->railNextSlot.Get() == &slot) in = Utils::MirrorSide(side);
  }
  if (out != Side::Null) AddChevron(entity, AngleTo(out), kWhite);

  // A bend stays a turntable. Next to a jump the belt runs straight on.
  const Side way = out != Side::Null ? out : in;
  // No link on a straight side, or a bend such as in from the left and out at the top, keeps the
  // cell's own picture. With only one of the two known, that one sets the belt's direction.
  if (way == Side::Null || (in != Side::Null && in != way)) return;
  entity.Get<SpriteRenderer>()->SetEnabled(false);
  AddPicture(entity, "belt", "board/belt", order::kCell).SetLocalRotation(AngleTo(way));
}

// Shapes 1 and 2 are straight ducts at 0 and 90 degrees, 3 to 6 are bends at 0, 90, 180 and 270.
// Any other value draws nothing.
void CellMarkings::MarkDuct(int shape) {
  constexpr int kFirstBend = 3;
  constexpr int kLastBend = 6;
  if (shape < 1 || shape > kLastBend) return;
  const bool bends = shape >= kFirstBend;
  duct = AddPicture(entity, "duct", bends ? "board/duct_bend" : "board/duct", order::kCover)
             .SetLocalRotation(90 * (shape - (bends ? kFirstBend : 1)));
}

void CellMarkings::MarkFall(const Slot& slot) {
  // Points to the side the pieces come from; adding 180 gives the direction of the fall.
  const double upstream = AngleTo(slot.GetSideSlotHead());
  if (slot.dropDirection != DropDirection::Down && slot.GetNearSlotDropDown()) {
    // Bright and large enough to be seen between the gems: a fall that is not downward surprises.
    AddChevron(entity, upstream + 180, Lerp(kWater, kWhite, 0.45).WithAlpha(0.95), 1.05);
  }
  const Ref<SlotTeleport> portal = entity.Get<SlotTeleport>();
  if (!portal) return;
  const Ref<Slot> target = BoardManager::main->GetSlot(SlotTeleport::ConvertIDtoPosition(portal->targetID));
  if (!target) return;
  // Both ends are tinted by the target's ID, so a pair matches. The remainder keeps the index in
  // range, and hues repeat once there are more targets than colours.
  const Color color = kHues.at(static_cast<std::size_t>(portal->targetID) % kHues.size()).base;
  Entity::Instantiate(
      "portal", [color](Entity& root) { BuildPortal(root, color); }, &entity)
      .SetLocalRotation(upstream + 90);
  // The cell with the teleport draws the exit too, as a child of the target. The offsets of +90
  // and -90 make the ends face opposite ways: where both cells fall straight down, upstream is 90,
  // so the entrance is turned by 180 and the exit by 0.
  Entity::Instantiate(
      "portal", [color](Entity& root) { BuildPortal(root, color); }, &target->entity)
      .SetLocalRotation(AngleTo(target->GetSideSlotHead()) - 90);
}

void BuildPortal(Entity& root, Color color) {
  root.Add<AnimationRailPortal>();
  // The half turn is on the gate, so the root's rotation stays free for the caller to set.
  Entity& gate = AddPicture(root, "gate", "board/portal", order::kFixture).SetLocalRotation(180);
  gate.Get<SpriteRenderer>()->color = color;
  Loop(gate, {{"", Alpha, {{0, 1}, {0.7, 0.7}, {1.4, 1}}}});
}

}  // namespace looks
