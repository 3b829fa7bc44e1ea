/*
 * Takes a step through its states: pending once its condition holds, active after Start, finished
 * on its one input or when dropped. Each kind adds a listener in Start and removes it in Finish,
 * and the listener calls Trigger, which runs the step's action and then Finish.
 */
#include "play/tutorial/tutorial_task.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

EventTrigger& TriggerOf(const Image& panel) { return *panel.entity.Get<EventTrigger>(); }

// An exact diagonal goes to no side.
bool Goes(Vec2 way, MoveTask::Side side) {
  // A way of (30, -50) goes to Bottom, since 50 > 30.
  switch (side) {
    case MoveTask::Side::Top: return way.y > std::abs(way.x);
    case MoveTask::Side::Bottom: return -way.y > std::abs(way.x);
    case MoveTask::Side::Left: return -way.x > std::abs(way.y);
    case MoveTask::Side::Right: return way.x > std::abs(way.y);
  }
  return false;
}

}  // namespace

bool TutorialTask::ShouldBePending() {
  pending = !Predicate || Predicate();
  if (pending) OnPredicateTrue();
  return pending;
}

void TutorialTask::Start() {
  pending = false;
  active = true;
  OnStart();
}

void TutorialTask::Finish() {
  // May run twice, once on the trigger and again if ClearTask drops the step before it leaves the
  // queue.
  pending = active = false;
  finish = true;
}

void TutorialTask::Trigger() {
  OnTrigger();
  Finish();
}

// Each kind listens before its hint is shown, so that a hint which fails cannot leave the step without an end.

void PressButtonTask::Start() {
  triggerButton->onClick.Add(this, [this] { Trigger(); });
  TutorialTask::Start();
}

void PressButtonTask::Finish() {
  TutorialTask::Finish();
  if (triggerButton) triggerButton->onClick.Remove(this);
}

void TouchTask::Start() {
  TriggerOf(*touchedPanel).pointerClick.Add(this, [this](const PointerEvent&) { Trigger(); });
  TutorialTask::Start();
}

void TouchTask::Finish() {
  TutorialTask::Finish();
  if (touchedPanel) TriggerOf(*touchedPanel).pointerClick.Remove(this);
}

void MoveTask::Start() {
  TriggerOf(*touchedPanel).drag.Add(this, [this](const PointerEvent& drag) {
    if (IsSatisfiedBy(drag)) Trigger();
  });
  TutorialTask::Start();
}

void MoveTask::Finish() {
  TutorialTask::Finish();
  if (touchedPanel) TriggerOf(*touchedPanel).drag.Remove(this);
}

bool MoveTask::IsSatisfiedBy(const PointerEvent& drag) const {
  const Vec2 way = drag.position - drag.pressPosition;
  if (glm::length(way) <= mininumDragMagnitude) return false;
  const auto beginsAt = [&](Vec2 point) { return glm::distance(drag.pressPosition, point) <= maxBeginTouchDistance; };
  // When a piece is to be dragged down onto its partner, pressing the partner and dragging up by
  // (0, 50) counts too: reversed, that is (0, -50), which goes to Bottom.
  return (beginsAt(startLocation) && Goes(way, side)) ||
         (partnerLocation && beginsAt(*partnerLocation) && Goes(-way, side));
}
