#pragma once

#include "core/prelude.h"

/// A pulse that can be set off again at any moment without a jump in size.
class BonusScaleAnimation : public Component {
 public:
  void Trigger();

  Curve curve{{0, 0}, {0.5, 1}, {1, 0}};
  double bonusScale = 0.25;
  double speed = 0.1;  ///< Of the curve, in each frame.
  double superviseExpiredTime = 3;

 private:
  Routine Pulse();

  double animTime = 0;
  double superviseTime = 0;
  RoutineHandle pulse;
};
