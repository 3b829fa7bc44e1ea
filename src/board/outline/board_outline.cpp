/*
 * Builds the board's frame out of separate pieces, at most one for each corner of the grid, and
 * shows, hides or fades them together. For each corner PieceAt chooses the type and adapts it
 * beside a gate, PlaceOf turns the type into a position, and AddPiece creates the object. The
 * pieces hang under BoardOutlineGroup, whose CanvasGroup carries the alpha that the fade writes,
 * so a redraw replaces the pieces and that alpha holder at once.
 */
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "engine/draw/sprite_renderer.h"

namespace {

using enum BoardOutlineType;

constexpr double kFadeTime = 0.42;

/// The outer corners of a cell, each with its look on a digging level and the edges that it joins.
struct OuterCorner {
  BoardOutlineType round;
  BoardOutlineType dug;
  // Takes the corner's place when the gate opens to the left or right; `vertical` does so when it
  // opens upwards or downwards.
  BoardOutlineType horizontal;
  BoardOutlineType vertical;
  Side side;
};

constexpr std::array<OuterCorner, 4> kOuterCorners{{
    {RoundLT, LT_Edge, HT, VL, Side::TopLeft},
    {RoundRT, RT_Edge, HT, VR, Side::TopRight},
    {RoundLB, LB_Edge, HB, VL, Side::BottomLeft},
    {RoundRB, RB_Edge, HB, VR, Side::BottomRight},
}};

const OuterCorner* AsOuterCorner(BoardOutlineType type) {
  const auto* found = std::ranges::find(kOuterCorners, type, &OuterCorner::round);
  return found == kOuterCorners.end() ? nullptr : found;
}

/// The cell that has this grid corner on its diagonal `side`.
BoardPosition CellWithCorner(BoardPosition corner, Side side) {
  // Corner (x, y) is the bottom left of cell (x, y), so a positive offset steps back by one:
  // corner (3, 5) is the top left of cell (3, 4) and the bottom right of cell (2, 5).
  return {corner.x - (Utils::SideOffsetX(side) > 0 ? 1 : 0), corner.y - (Utils::SideOffsetY(side) > 0 ? 1 : 0)};
}

/// The edge of the grid at which a gate on this cell opens, if any.
Side GateEdge(BoardPosition gate) {
  // Top and bottom are tested first, so a gate in a corner of the grid opens upwards or downwards,
  // not sideways.
  if (gate.y == kBoardHeight - 1) return Side::Top;
  if (gate.y == 0) return Side::Bottom;
  if (gate.x == 0) return Side::Left;
  return gate.x == kBoardWidth - 1 ? Side::Right : Side::Null;
}

/// Beside a road's gate the frame runs straight on towards the gate instead of closing.
BoardOutlineType OpenedForGate(BoardOutlineType type, BoardPosition corner, BoardPosition gate) {
  const OuterCorner* outer = AsOuterCorner(type);
  if (outer == nullptr || CellWithCorner(corner, outer->side) != gate) return type;
  // For a gate on the top edge, RoundLT becomes VL and RoundRT becomes VR, so both sides run on
  // upwards. Its two lower corners match neither test and stay round.
  if (GateEdge(gate) == Utils::SideVertical(outer->side)) return outer->vertical;
  return GateEdge(gate) == Utils::SideHorizontal(outer->side) ? outer->horizontal : type;
}

BoardOutlineType PieceAt(const BoardManager& board, BoardPosition corner) {
  const MapBoardData& model = *board.boardData;
  BoardOutlineType type = board.GetOutlineType(corner.x, corner.y);
  if (MapData::main->target != GoalTarget::Ferrow) return type;

  type = OpenedForGate(type, corner, {model.gateEnterX, model.gateEnterY});
  const bool isLastBoard = board.CurrentMapIndex + 1 == MapData::main->SubMapCount();
  return isLastBoard ? type : OpenedForGate(type, corner, {model.gateExitX, model.gateExitY});
}

/// A piece is placed from the centre of one of the four cells at its corner, towards that corner.
Vec2 PlaceOf(const BoardManager& board, BoardOutlineType type, BoardPosition corner) {
  const auto towards = [&](Side side, Vec2 offset) {
    const BoardPosition cell = CellWithCorner(corner, side);
    return BoardManager::LocalSlotPosition(cell.x, cell.y) +
           Vec2(Utils::SideOffsetX(side), Utils::SideOffsetY(side)) * offset;
  };
  if (const OuterCorner* outer = AsOuterCorner(type)) return towards(outer->side, Vec2(board.outlineRoundObjectOffset));

  // Inner corners and the two diagonal types are placed from a cell that is missing, so this
  // relies on positions alone and never on a Slot.
  const Vec2 inner(board.outlineRectObjectOffset);
  switch (type) {
    case HT: return towards(Side::TopLeft, board.outlineStraightHOffset);
    case HB: return towards(Side::BottomLeft, board.outlineStraightHOffset);
    case VL: return towards(Side::BottomLeft, board.outlineStraightVOffset);
    case VR: return towards(Side::BottomRight, board.outlineStraightVOffset);
    case LT: return towards(Side::TopLeft, inner);
    case RT: return towards(Side::TopRight, inner);
    case LB:
    case RT_LB: return towards(Side::BottomLeft, inner);
    default: return towards(Side::BottomRight, inner);
  }
}

void AddPiece(const BoardManager& board, BoardOutlineType type, Vec2 place) {
  const bool isDigging = MapData::main->target == GoalTarget::Digging;
  // The swap has to come after PlaceOf, because AsOuterCorner searches by the round type and would
  // not find a dug one.
  if (const OuterCorner* outer = AsOuterCorner(type); outer != nullptr && isDigging) type = outer->dug;
  // Null is -1 and would make at() throw, so the caller has to leave it out.
  const Template& build = board.TemplateBoardOutlines.at(static_cast<std::size_t>(type));
  if (!build) return;

  Entity& piece = Entity::Instantiate("piece", build, board.BoardOutlineGroup).SetLocalPosition(place);
  if (!isDigging) return;
  // Lines that scroll in and out pass under the frame.
  for (const Ref<SpriteRenderer>& sprite : piece.GetAllInChildren<SpriteRenderer>()) sprite->sorting.order = 0;
}

void SetAlpha(Entity* outline, double alpha) {
  if (outline != nullptr) outline->Get<CanvasGroup>()->alpha = alpha;
}

}  // namespace

void BoardManager::DrawBoardOutline() {
  if (BoardOutlineGroup) BoardOutlineGroup->Destroy();
  BoardOutlineGroup = slotGroup->AddChild("outline");
  BoardOutlineGroup->Add<CanvasGroup>();

  // A row of `width` cells has width + 1 corners, hence `<=` in both directions.
  for (int x = 0; x <= width; ++x) {
    for (int y = 0; y <= height; ++y) {
      const BoardOutlineType type = PieceAt(*this, {x, y});
      if (type != Null) AddPiece(*this, type, PlaceOf(*this, type, {x, y}));
    }
  }
}

void BoardManager::OffBoardOutline() {
  // A fade still running would write its own alpha again on the next frame.
  outlineFade.Stop();
  SetAlpha(BoardOutlineGroup, 0);
}

void BoardManager::FadeBoardOutline(bool isFadeIn) {
  outlineFade.Stop();
  outlineFade = StartRoutine(ProcessFadeBoardOutline(isFadeIn));
}

Routine BoardManager::ProcessFadeBoardOutline(bool isFadeIn) {
  // The group is looked up anew on each frame, so after a redraw the fade carries on with the new
  // pieces.
  for (double time = 0; time < kFadeTime; time += Time::Delta()) {
    SetAlpha(BoardOutlineGroup, isFadeIn ? time / kFadeTime : 1 - time / kFadeTime);
    co_await NextFrame();
  }
  // The loop ends before it writes the final value, so that is set here exactly.
  SetAlpha(BoardOutlineGroup, isFadeIn ? 1 : 0);
}
