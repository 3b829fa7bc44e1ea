/*
 * Lists a rectangle's cells, resets the play state of moving and turning regions, and writes each
 * region as compact text.
 */
#include "board/model/board_regions.h"

#include <fmt/format.h>

#include "engine/scene/spawn_pool.h"

std::vector<BoardPosition> CellRect::Cells() const {
  std::vector<BoardPosition> cells;
  for (int x = left; x <= Right(); ++x) {
    for (int y = top; y >= Bottom(); --y) cells.emplace_back(x, y);
  }
  return cells;
}

void MapDataRegion::ClearEffects() {
  for (const auto& effect : listEffects) {
    if (effect) engine::SpawnPool::Despawn(*effect);
  }
  // Emptying the list keeps a second call from despawning the same pieces again.
  listEffects.clear();
}

void MapDataMovingSlot::InitForGamePlay() {
  isTrigger = false;
  isMoveReverse = false;
  ClearEffects();
}

// No separator stands between the numbers: a 3 by 2 region going from (0, 4) to (5, 4) gives
// "0454:32".
std::string MapDataMovingSlot::GetJsonFormat() const {
  return fmt::format("{}{}{}{}:{}{}", startX, startY, targetX, targetY, width, height);
}

void MapDataRotationSlot::InitForGamePlay() {
  isTrigger = false;
  ClearEffects();
}

std::string MapDataRotationSlot::GetJsonFormat() const {
  return fmt::format("{}{}:{}{}", centerX, centerY, size, isClockwork ? 'C' : 'R');
}
