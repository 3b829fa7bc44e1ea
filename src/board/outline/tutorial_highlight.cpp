/*
 * Shows the player a suggested move between two neighbouring cells: a frame round the pair and a
 * hand that repeats the drag. DrawTutorialOutlineEffect reads both cells from the board's model,
 * puts them in a fixed order, frames them and starts the hand, whose movement then runs by itself
 * in GuideCursor. RemoveTutorialOutlineEffect takes everything down again through the references
 * that drawing stored.
 */
#include "board/board_manager.h"
#include "play/game_main.h"

namespace {

constexpr Vec2 kCursorNudge{10, 10};
constexpr double kPauseTime = 0.2;
constexpr double kZoomTime = 0.2;
constexpr double kHoldTime = 0.5;
constexpr double kDragTime = 1;
constexpr double kReturnTime = 0.74;
constexpr double kLiftedScale = 1.3;

/// Presses on one cell, drags to the other, lifts and comes back, for as long as the hand exists.
class GuideCursor : public Component {
 public:
  GuideCursor(Vec2 from, Vec2 to) : from(from), to(to) {}

  void Awake() override { StartRoutine(ShowTheMove()); }

 private:
  Routine ShowTheMove() {
    while (true) {
      // Tweens run alongside this routine, so each wait has to cover the tween before it. One
      // round takes 0.2 + 0.7 + 1 + 0.2 + 0.74 = 2.84 seconds.
      co_await Seconds(kPauseTime);
      tween::Scale(entity, 1.0, kZoomTime);
      co_await Seconds(kZoomTime + kHoldTime);
      tween::Move(entity, to, kDragTime);
      co_await Seconds(kDragTime);
      tween::Scale(entity, kLiftedScale, kZoomTime);
      co_await Seconds(kZoomTime);
      tween::Move(entity, from, kReturnTime);
      co_await Seconds(kReturnTime);
    }
  }

  Vec2 from;
  Vec2 to;
};

/// Frames a cell on every side but the one towards its partner.
void AddEdges(std::vector<Ref<Entity>>& edges, Slot& cell, Side open) {
  const Template& edge = GameMain::main->TemplateTutorialOutlineEffect;
  for (const Side side : Utils::straightSides) {
    if (side == open || !edge) continue;
    edges.emplace_back(Entity::Instantiate("TutorialEdge", edge, &cell.entity)
                           .SetLocalPosition(BoardManager::SideStep(side) / 2.0)
                           .SetLocalRotation(Utils::SideOffsetY(side) != 0 ? 90 : 0));
  }
}

}  // namespace

void BoardManager::DrawTutorialOutlineEffect() {
  objTutorialEffects.clear();
  Ref<Slot> start = GetSlot(boardData->tutorial1X, boardData->tutorial1Y);
  Ref<Slot> end = GetSlot(boardData->tutorial2X, boardData->tutorial2Y);
  // A distance of exactly 1 rules out diagonal neighbours and the same cell given twice.
  enabledTutorialOutlineEffect = start && end && std::abs(start->x - end->x) + std::abs(start->y - end->y) == 1;
  if (!enabledTutorialOutlineEffect) return;

  // With the lower position first, the partner can only lie to the right or above. For (2, 3) and
  // (2, 4), the first cell stays open at the top and the second at the bottom.
  if (end->Position() < start->Position()) std::swap(start, end);
  const Side onward = start->y == end->y ? Side::Right : Side::Top;
  AddEdges(objTutorialEffects, *start, onward);
  AddEdges(objTutorialEffects, *end, Utils::MirrorSide(onward));

  const Template& cursor = GameMain::main->TemplateTutorialGuideCursor;
  if (!cursor) return;
  objTutorialGuideCursor = Entity::Instantiate("TutorialGuideCursor", cursor);
  objTutorialGuideCursor->SetPosition(start->entity.Position() + kCursorNudge);
  if (onward == Side::Top) std::swap(start, end);  // The hand drags rightwards or downwards.
  objTutorialGuideCursor->Add<GuideCursor>(start->entity.Position(), end->entity.Position());
}

void BoardManager::RemoveTutorialOutlineEffect() {
  enabledTutorialOutlineEffect = false;
  // The edges are children of the cells and may have gone with them, so each reference is tested.
  for (const Ref<Entity>& edge : std::exchange(objTutorialEffects, {})) {
    if (edge) edge->Destroy();
  }
  if (objTutorialGuideCursor) objTutorialGuideCursor->Destroy();
}
