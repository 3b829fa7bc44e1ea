#pragma once

#include <optional>
#include <vector>

#include "board/model/board_position.h"
#include "core/player/booster_types.h"
#include "engine/base/math.h"

namespace Match3 {

/// The hole around one cell.
struct TutorialHole {
  enum class Shape { Single, Row, Column };

  BoardPosition cell;
  Shape shape = Shape::Single;
  int offset = 0;  ///< Along the row or column. The ends of a chain are moved towards its inside.
};

struct TutorialStep {
  enum class Kind {
    Tap,            ///< Ends on a tap anywhere.
    TapAfterGoal,   ///< The same, with a hole around the first goal.
    Drag,           ///< The piece in `cell` is dragged onto `partner`, which lies below or to the left.
    SelectBooster,  ///< The script's booster.
    AimBooster,     ///< At `cell`.
  };

  Kind kind = Kind::Tap;
  engine::Vec2 character;  ///< From the middle of the canvas.
  BoardPosition cell;
  BoardPosition partner;
  std::vector<TutorialHole> holes;
  double startTime = 0.5;
  bool hitsDownward = false;  ///< A drag to the left still counts as a swap towards the bottom.
};

/// A level's tutorial. Step n shows the text "match3_tut_<level>_<n>", counted from 1.
struct TutorialScript {
  int level = 0;
  std::vector<TutorialStep> steps;
  std::optional<BoosterType> booster;  ///< One that teaches a booster runs once, and only for a player who owns it.
  bool reportsProgress = false;        ///< To analytics.
};

/// Null for a level without one.
const TutorialScript* FindTutorialScript(int level);

}  // namespace Match3
