#pragma once

#include "core/prelude.h"

/// A coin of the bonus phase. It flies to the bonus counter, adds its value and deactivates itself.
class ThrownBonusCoin : public Component {
 public:
  static constexpr int kValue = 10;

  void Play(Vec2 start, Vec2 end);

 private:
  Routine MoveRoutine(Vec2 start, Vec2 end, double duration);
};
