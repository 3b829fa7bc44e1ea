#pragma once

#include "board/model/board_enums.h"

class ScoreManager {
 public:
  /// The points of each extra piece of a long match.
  static constexpr int baseBlockScore = 20;

  /// 0 for `None`.
  static int GetScoreUnit(ScoreType scoreType);
};
