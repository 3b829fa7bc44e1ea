#include <optional>

#include "board/board_manager.h"
#include "pieces/spawn/spawn_string_game_playing.h"

namespace {

struct Border {
  Side side;
  double angle;  ///< The frame's piece is drawn as a left edge.
};

constexpr std::array<Border, 4> kBorders{{{Side::Left, 0}, {Side::Right, 180}, {Side::Top, 270}, {Side::Bottom, 90}}};

/// A sliding region has arrows on its leading edges. The angle is measured from the border's own.
std::optional<double> ArrowAngle(const MapDataMovingSlot& region, const Border& border) {
  const CellRect from = region.Area();
  const CellRect to = region.isMoveReverse ? region.StartArea() : region.TargetArea();
  const Vec2 way(to.left - from.left, to.top - from.top);
  if (glm::dot(way, BoardManager::SideStep(border.side)) <= 0) return std::nullopt;
  return AngleOf(way) - border.angle;
}

/// The arrows of a turning square run round it.
std::optional<double> ArrowAngle(const MapDataRotationSlot& square, const Border&) {
  return square.isClockwork ? 90 : -90;
}

/// Frames the region's cells. The pieces are the cells' children, so they move and turn with them.
template <class Region>
void DrawFrame(const BoardManager& board, Region& region) {
  const CellRect area = region.Area();
  region.ClearEffects();
  for (const BoardPosition position : area.Cells()) {
    Slot* cell = board.GetSlot(position);
    if (cell == nullptr) continue;
    for (const Border& border : kBorders) {
      const auto [side, angle] = border;
      const Slot* neighbour = board.GetNearSlot(position.x, position.y, side);
      if (neighbour != nullptr && area.Contains(neighbour->x, neighbour->y)) continue;

      const Ref<Entity> piece = SpawnStringGamePlaying::Spawn(SpawnStringGamePlayingType::MovableBoardEffect);
      if (!piece) continue;
      piece->SetParent(&cell->entity, false);
      piece->SetLocalPosition(BoardManager::SideStep(side) / 2.0).SetLocalRotation(angle);
      if (const Ref<Entity> arrow = piece->Find("way")) {
        const std::optional<double> heading = ArrowAngle(region, border);
        arrow->SetLocalRotation(heading.value_or(0)).SetActive(heading.has_value());
      }
      region.listEffects.push_back(piece);
    }
  }
}

}  // namespace

void BoardManager::DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) { DrawFrame(*this, movingSlot); }

void BoardManager::DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) { DrawFrame(*this, rotationSlot); }
