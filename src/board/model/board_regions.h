#pragma once

#include <string>
#include <vector>

#include "board/model/board_position.h"
#include "engine/base/ref.h"

namespace engine {
class Entity;
}

/// A rectangle of cells that runs right and down from its top-left cell.
struct CellRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int Right() const { return left + width - 1; }
  constexpr int Bottom() const { return top - height + 1; }
  constexpr bool Contains(int x, int y) const { return x >= left && x <= Right() && y <= top && y >= Bottom(); }

  /// Column by column from the left, each column from the top.
  std::vector<BoardPosition> Cells() const;
};

/// A part of the board that moves after a turn in which one of its cells was crushed.
class MapDataRegion {
 public:
  /// Gives the pieces of the region's frame back to their pool.
  void ClearEffects();

  void TurnStartGamePlay() { isTrigger = false; }
  bool IsTriggerOnGamePlay() const { return isTrigger; }

  bool isTrigger = false;
  std::vector<engine::Ref<engine::Entity>> listEffects;  ///< The pieces of its frame.

 protected:
  void TriggerIfInside(const CellRect& area, int x, int y) { isTrigger = isTrigger || area.Contains(x, y); }
};

/// A rectangle of cells that slides between two places.
class MapDataMovingSlot : public MapDataRegion {
 public:
  MapDataMovingSlot(int sx, int sy, int tx, int ty, int w, int h)
      : startX(sx), startY(sy), targetX(tx), targetY(ty), width(w), height(h) {}

  CellRect StartArea() const { return {startX, startY, width, height}; }
  CellRect TargetArea() const { return {targetX, targetY, width, height}; }
  /// Where the region stands now.
  CellRect Area() const { return isMoveReverse ? TargetArea() : StartArea(); }

  void InitForGamePlay();
  void CheckTriggerCrushSlot(int slotX, int slotY) { TriggerIfInside(Area(), slotX, slotY); }
  void MoveEndGamePlay() { isMoveReverse = !isMoveReverse; }

  std::string GetJsonFormat() const;

  int startX;
  int startY;
  int targetX;
  int targetY;
  int width;
  int height;
  bool isMoveReverse = false;  ///< The region stands at its target.
};

/// A square of cells that turns by a quarter.
class MapDataRotationSlot : public MapDataRegion {
 public:
  MapDataRotationSlot(bool grid, int x, int y, int sideLength, bool clockwise)
      : centerX(x), centerY(y), size(sideLength), isClockwork(clockwise), isGrid(grid) {}

  CellRect Area() const { return {centerX - size / 2, centerY + size / 2 - (isGrid ? 1 : 0), size, size}; }

  void InitForGamePlay();
  void CheckTriggerCrushSlot(int slotX, int slotY) { TriggerIfInside(Area(), slotX, slotY); }

  std::string GetJsonFormat() const;

  int centerX;
  int centerY;
  int size;
  bool isClockwork;
  bool isGrid;  ///< The size is even, so the square turns about the lower left corner of its centre cell.
};
