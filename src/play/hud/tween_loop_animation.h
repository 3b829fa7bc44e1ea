#pragma once

#include "core/prelude.h"

/// Plays a tween on its object again and again.
class TweenLoopAnimation : public Component {
 public:
  void Start() override { StartRoutine(Loop()); }

  std::function<Tween(Entity&)> makeTween;
  double delay = 1;  ///< From one start to the next.

 private:
  Routine Loop() {
    for (Tween running; makeTween;) {
      co_await Seconds(delay);
      running.Kill();
      running = makeTween(entity);
    }
  }
};
