#include "board/board_manager.h"
#include "pieces/spawn/spawn_string_game_playing.h"

namespace {

struct Border {
  Side side;
  double angle;  ///< The frame's piece is drawn as a left edge.
};

constexpr std::array<Border, 4> kBorders{{{Side::Left, 0}, {Side::Right, 180}, {Side::Top, 270}, {Side::Bottom, 90}}};

/// Frames the cells of `area`. The pieces are the cells' children, so they move and turn with them.
void DrawFrame(const BoardManager& board, MapDataRegion& region, const CellRect& area) {
  region.ClearEffects();
  for (const BoardPosition position : area.Cells()) {
    Slot* cell = board.GetSlot(position);
    if (cell == nullptr) continue;
    for (const auto [side, angle] : kBorders) {
      const Slot* neighbour = board.GetNearSlot(position.x, position.y, side);
      if (neighbour != nullptr && area.Contains(neighbour->x, neighbour->y)) continue;

      const Ref<Entity> piece = SpawnStringGamePlaying::Spawn(SpawnStringGamePlayingType::MovableBoardEffect);
      if (!piece) continue;
      piece->SetParent(&cell->entity, false);
      piece->SetLocalPosition(BoardManager::SideStep(side) / 2.0).SetLocalRotation(angle);
      region.listEffects.push_back(piece);
    }
  }
}

}  // namespace

void BoardManager::DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) {
  DrawFrame(*this, movingSlot, movingSlot.Area());
}

void BoardManager::DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) {
  DrawFrame(*this, rotationSlot, rotationSlot.Area());
}
