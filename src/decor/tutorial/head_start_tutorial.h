#pragma once

#include "core/prelude.h"

class PopupGameStart;
namespace Popup {
class PopupBase;
}

namespace Decor {

/// Teaches the rocket and the bomb head start on the level-start popup, each at the level that unlocks it.
class HeadStartTutorial : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override { End(); }

 private:
  void ScheduleHeadStartBooster(Popup::PopupBase& opened);
  /// Step `number` points at a button of the popup, and clicks it. `cutHole` is given the button's screen point.
  void AddStep(int number, Ref<Button> target, std::function<Rect(Vec2)> cutHole, std::function<void()> clicked);
  void End();

  Ref<PopupGameStart> popup;
  bool isRunning = false;
};

}  // namespace Decor
