/*
 * Checks the order and the conditions in which TutorialManager runs its queue of tasks. The
 * fixture lays a button over a panel that takes the pointer, and Add hooks each task to one of
 * them and logs its start and its end. Tests send input, then compare what HeardWithin collected
 * in a span of time.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/tutorial/tutorial_manager.h"
#include "playtest/driver/driver.h"
#include "scenes/ui/layers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TutorialQueue : public testing::Test {
 protected:
  TutorialQueue() {
    Entity& canvas = ui::AddCanvas(Entity::Create("overlay"), 0).entity;
    panel = canvas.AddChild("panel").Stretch().Add<Image>();
    panel->takesPointer = true;
    panel->entity.Add<EventTrigger>();
    // Added after the panel so that it lies above it. It is centred far from kMiddle, so a tap
    // there reaches the panel and not the button.
    button = canvas.AddChild("button", {.at = {400, 200}, .size = {50, 50}}).Add<Button>();
  }

  template <class Task>
  Task& Add(const std::string& name, double startTime = 0) {
    auto& task = TutorialManager::Instance().AddTask<Task>();
    // Tasks that have a touchedPanel get the panel; others must have a triggerButton, or the
    // template does not compile.
    if constexpr (requires { task.touchedPanel; }) {
      task.touchedPanel = panel;
    } else {
      task.triggerButton = button;
    }
    task.startTime = startTime;
    task.OnStart = {kNoOwner, [this, name] { heard.push_back(name + " starts"); }};
    task.OnTrigger = {kNoOwner, [this, name] { heard.push_back(name + " is done"); }};
    return task;
  }
  std::vector<std::string> HeardWithin(double seconds) {
    driver.Run(seconds);
    // Empties the log as it returns it, so each check sees just what happened since the last one.
    return std::exchange(heard, {});
  }

  static constexpr Vec2 kMiddle{640, 360};
  // Declared before the references, so it is built before them and destroyed after them.
  Driver driver;
  Ref<Image> panel;
  Ref<Button> button;
  std::vector<std::string> heard;
};

TEST_F(TutorialQueue, StepsWaitForTheirTurnTheirConditionAndTheirInput) {
  bool ready = false;
  Add<PressButtonTask>("press", 0.5).Predicate = [&] { return ready; };
  Add<TouchTask>("tap");
  EXPECT_THAT(HeardWithin(1), IsEmpty());
  ready = true;
  driver.Tap(button->entity);
  // The start time of 0.5 counts from when the condition holds: nothing at 0.4, a start by 0.6.
  // The tap made before that start must not finish the step later.
  EXPECT_THAT(HeardWithin(0.4), IsEmpty());
  EXPECT_THAT(HeardWithin(0.2), ElementsAre("press starts"));

  driver.Tap(kMiddle);
  driver.Tap(button->entity);
  EXPECT_THAT(HeardWithin(0.2), ElementsAre("press is done", "tap starts"));
  driver.Tap(button->entity);
  driver.Tap(kMiddle);
  EXPECT_THAT(HeardWithin(0.2), ElementsAre("tap is done"));
  EXPECT_FALSE(TutorialManager::Instance().CurrentTask());
}

TEST_F(TutorialQueue, ADragMustBeginAtThePointAndGoFarEnoughToItsSide) {
  auto& drag = Add<MoveTask>("drag");
  drag.startLocation = kMiddle;
  drag.maxBeginTouchDistance = 40;
  drag.mininumDragMagnitude = 30;
  drag.side = MoveTask::Side::Left;
  HeardWithin(0.1);

  // In turn: no longer than the minimum of 30, too diagonal, to the right, and vertical.
  for (const Vec2& way : {Vec2{-30, 0}, Vec2{-80, 80}, Vec2{80, 0}, Vec2{0, -80}})
    driver.Drag(kMiddle, kMiddle + way, 1);
  // Long enough and to the left, but it begins 41 from the point where 40 is allowed.
  driver.Drag(kMiddle + Vec2{41, 0}, kMiddle - Vec2{200, 0});
  EXPECT_THAT(HeardWithin(0.1), IsEmpty());
  driver.Drag(kMiddle, kMiddle + Vec2{-80, 20});
  EXPECT_THAT(HeardWithin(0.1), ElementsAre("drag is done"));
}

TEST_F(TutorialQueue, ClearingDropsWaitsAndListenersEvenFromWithinAStep) {
  Add<TouchTask>("waiting", 0.5);
  driver.Run(0.2);
  TutorialManager::Instance().ClearTask();
  // Replaces the OnStart set by Add, so this start is not logged. Clearing from inside it must
  // also drop the follower.
  Add<TouchTask>("quitter", 1).OnStart = {kNoOwner, [] { TutorialManager::Instance().ClearTask(); }};
  Add<TouchTask>("follower");
  driver.Run(2);
  driver.Tap(kMiddle);
  EXPECT_THAT(HeardWithin(0.1), IsEmpty());

  // A cleared queue must still accept and start new tasks.
  Add<TouchTask>("later");
  EXPECT_THAT(HeardWithin(0.1), ElementsAre("later starts"));
}

}  // namespace
