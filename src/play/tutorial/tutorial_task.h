#pragma once

#include <functional>
#include <optional>

#include "core/prelude.h"

namespace engine {
struct PointerEvent;
}

/// One step of a tutorial: it waits for its condition and its delay, shows its hint, and ends on one input.
/// Steps are made with `TutorialManager::AddTask`.
class TutorialTask : public Tracked {
 public:
  /// Tests the predicate; when that holds, the step is ready and `OnPredicateTrue` has run.
  bool ShouldBePending();
  virtual void Start();
  virtual void Finish();
  virtual void Update(double /*dt*/) {}

  std::function<bool()> Predicate;  ///< Without one, the step is ready as soon as it is the current one.
  Action<> OnPredicateTrue;
  Action<> OnStart;
  Action<> OnTrigger;    ///< The player has done what the step asks.
  double startTime = 0;  ///< From being ready to starting.
  double exitTime = 0;   ///< From finishing to the next step.

  bool pending = false;
  bool active = false;
  bool finish = false;

 protected:
  void Trigger();
};

/// Ends on a click on a button.
class PressButtonTask : public TutorialTask {
 public:
  void Start() override;
  void Finish() override;

  Ref<Button> triggerButton;
};

/// Ends on a tap on a panel.
class TouchTask : public TutorialTask {
 public:
  void Start() override;
  void Finish() override;

  Ref<Image> touchedPanel;  ///< With an `EventTrigger` beside it.
};

/// Ends on a drag that begins near a point and goes far enough to one side, or, when the step has a partner, one that
/// begins near the partner and goes the other way: a swap made from either of its pieces. Lengths are screen pixels.
class MoveTask : public TutorialTask {
 public:
  enum class Side { Top, Bottom, Left, Right };

  void Start() override;
  void Finish() override;

  double mininumDragMagnitude = 0;
  double maxBeginTouchDistance = 0;
  Vec2 startLocation;
  std::optional<Vec2> partnerLocation;
  Side side = Side::Top;
  Ref<Image> touchedPanel;  ///< With an `EventTrigger` beside it.

 private:
  bool IsSatisfiedBy(const PointerEvent& drag) const;
};
