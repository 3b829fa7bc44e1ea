#pragma once

#include <optional>

#include "board/model/board_enums.h"
#include "board/model/grid.h"
#include "playtest/driver/level_player.h"

/// Tells what a move on the resting board is worth, in points of which one unit of a goal has 10. It follows the
/// blasts that the move sets off, but nothing that falls afterwards.
class MoveJudge {
 public:
  MoveJudge();

  double WorthOf(const Gesture& gesture) const;

  /// Whether a hit on this kind of obstacle has a worth, or the judge counts the kind in a way of its own.
  static bool Knows(IBlockType block);
  /// The goal that a hit on this kind serves in the judge's eyes, `Null` for none; nothing for a kind that it counts in
  /// a way of its own.
  static std::optional<CollectBlockType> GoalOf(IBlockType block);

 private:
  /// What clearing each cell does for the goals that depend on place: roads, figures and ways down.
  Grid<double> placeWorth;
};
