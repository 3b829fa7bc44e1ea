/*
 * Drives a routine host and an entity through simulated frames and compares where they stand with
 * hand-computed values. Routines report back through pointers to locals of the test, so a test
 * either sees them finish or stops them. Times add up over successive Run calls, and an expected
 * value depends on all the runs before it. The expected frame counts put sixty frames in a second.
 */
#include "engine/motion/animator.h"
#include "engine/physics/physics.h"
#include "engine/probe.h"

namespace {

using testing::ElementsAre;

class MotionTest : public testing::Test {
 protected:
  // Members are made in this order, so the driver exists before the host and the thing are
  // created.
  Driver driver;
  Host& host = NewHost();
  Entity& thing = Entity::Create("thing");
};

// The wait is taken by value, so it lives in the routine's own frame for as long as the routine is
// suspended.
Routine WaitThenSet(Waiting wait, bool* done) {
  co_await std::move(wait);
  *done = true;
}

TEST_F(MotionTest, WaitsLastWholeFramesAndOnlyRealOnesIgnoreTheTimeScale) {
  const auto framesOf = [&](Waiting wait) {
    bool done = false;
    const RoutineHandle routine = host.StartRoutine(WaitThenSet(std::move(wait), &done));
    const auto start = driver.Frames();
    // Gives up after one second, which is how a wait that never ends turns into -1.
    driver.RunUntil([&] { return done; }, 1);
    // A routine that timed out still points at the local flag, so it must be gone before the
    // lambda returns.
    routine.Stop();
    return done ? driver.Frames() - start : -1;
  };
  EXPECT_EQ(framesOf(Seconds(0.1)), 6);
  EXPECT_EQ(framesOf(Seconds(0)), 1);
  EXPECT_EQ(framesOf(Until([] { return true; })), 1);
  Time::SetScale(0);
  // At a scale of zero no game time passes, so this wait cannot end, while the real one below
  // still takes six frames.
  EXPECT_EQ(framesOf(Seconds(0.1)), -1);
  EXPECT_EQ(framesOf(RealSeconds(0.1)), 6);
}

Routine AwaitThenSet(RoutineHandle other, bool* done) {
  co_await other;
  *done = true;
}

TEST_F(MotionTest, DeactivationStopsARoutineForGoodAndEndsTheWaitForIt) {
  int frames = 0;
  bool done = false;
  const RoutineHandle counting = thing.AddChild("child").Add<Host>().StartRoutine(CountFrames(&frames));
  // A routine runs up to its first wait inside StartRoutine, so the count is 1 before any frame;
  // the two steps below make it 3.
  EXPECT_EQ(frames, 1);
  host.StartRoutine(AwaitThenSet(counting, &done));
  driver.Step(2);
  EXPECT_FALSE(done);

  // The parent is switched off, which reaches the child's host. Switching it on again must not
  // revive the counting, so the count stays at 3, and the waiter on the other host is released.
  thing.SetActive(false);
  thing.SetActive(true);
  driver.Step();

  EXPECT_EQ(frames, 3);
  EXPECT_TRUE(done);
}

// The token's use count shows from outside whether this routine's frame still exists.
Routine Hold(std::shared_ptr<int> token, bool fail) {
  co_await Seconds(0.5);
  if (fail && token) throw std::runtime_error("inner");
}

Routine Outer(std::shared_ptr<int> token, bool* caught) {
  try {
    co_await Hold(token, true);
  } catch (const std::runtime_error&) {
    *caught = true;
  }
  // This wait stands after the handler because co_await is not allowed inside a catch block.
  co_await Hold(token, false);
}

TEST_F(MotionTest, AnAwaitedRoutineThrowsIntoItsCallerAndIsUnwoundWithIt) {
  const auto token = std::make_shared<int>();
  bool caught = false;
  const RoutineHandle routine = host.StartRoutine(Outer(token, &caught));
  // The first Hold throws at 0.5 s, so at 0.6 s the second one is suspended inside Outer and both
  // frames hold the token.
  driver.Run(0.6);
  EXPECT_TRUE(caught);
  EXPECT_GT(token.use_count(), 1);

  routine.Stop();
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(MotionTest, ATweenReadsItsStartWhenItsDelayEndsAndEasesOutQuad) {
  tween::LocalMoveX(thing, 200, 1).SetDelay(0.5);
  driver.Run(0.25);
  thing.SetLocalPosition({100, 5});

  // At 1 s the move is half done. Ease-out quad gives 0.75 there, so x is 100 + 0.75 * 100 = 175;
  // a start read before the delay would give 150.
  driver.Run(0.75);
  EXPECT_NEAR(thing.LocalPosition().x, 175, 1e-6);
  driver.Run(0.5);
  EXPECT_EQ(thing.LocalPosition(), Vec2(200, 5));
  EXPECT_FALSE(tween::IsTweening(thing));
}

TEST_F(MotionTest, ASequenceChainsLoopsAndCallsBack) {
  std::vector<double> angles;
  const auto note = [&] { angles.push_back(thing.LocalRotation()); };
  // One round lasts 0.1 + 2 * 0.2 + 0.1 = 0.6 s, as the joined scale runs beside the yoyo and adds
  // no time.
  Sequence(thing)
      .Append(tween::Rotate(thing, -15, 0.1))
      .AppendCallback(host, note)
      .Append(tween::Rotate(thing, 15, 0.2).SetLoops(2, LoopType::Yoyo))
      .Join(tween::Scale(thing, 3, 0.1))
      .AppendCallback(host, note)
      .Append(tween::Rotate(thing, 40, 0.1))
      .SetLoops(2)
      .OnComplete(host, note);

  driver.Run(0.3);
  EXPECT_NEAR(thing.LocalRotation(), 15, 1e-6);
  EXPECT_EQ(thing.LocalScale().x, 3);
  // Now at 0.65 s, just inside the second round, where the scale is back at its starting value
  // until its tween begins again.
  driver.Run(0.35);
  EXPECT_EQ(thing.LocalScale().x, 1);
  driver.Run(0.55);
  // Each round notes -15 before the yoyo and again when it has come back; the last 40 is from
  // OnComplete.
  EXPECT_THAT(angles, ElementsAre(-15, -15, -15, -15, 40));
}

TEST_F(MotionTest, AKilledTweenNeverCompletes) {
  bool completed = false;
  tween::Scale(thing, 2, 0.2).OnComplete(host, [&] { completed = true; });
  tween::Delay(host, 0.1, [&] { tween::Kill(thing); });
  driver.Run(1);
  EXPECT_FALSE(completed);
  EXPECT_LT(thing.LocalScale().x, 2);
}

TEST_F(MotionTest, OverlappingShakesEndWhereTheyBegan) {
  tween::Shake(thing, {.seconds = 1, .strength = 20});
  driver.Run(0.1);
  EXPECT_GT(glm::length(thing.Position()), 10);
  // The thing is off its place when this shake begins. Taking that spot as the place to return to
  // would leave it displaced for good.
  tween::Shake(thing, {});
  driver.Run(1);
  EXPECT_LT(glm::length(thing.Position()), 1e-9);
}

TEST(Ease, EveryEaseJoinsItsEnds) {
  // OutBounce serves as the last ease, so one declared after it would go unchecked.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
    for (double t = 0; t < 1; t += 0.001) {
      ASSERT_NEAR(Eased(static_cast<Ease>(ease), t), Eased(static_cast<Ease>(ease), t + 0.001), 0.02) << ease;
    }
  }
}

TEST_F(MotionTest, AnAnimatorPlaysATriggeredClipOverTheRestPoseAndReturns) {
  Entity& arm = thing.AddChild("arm").SetLocalPosition({10, 0}).SetLocalScale(2);
  int events = 0;
  auto& animator = thing.Add<Animator>(AnimatorGraph{
      .clips = {{.name = "Idle"},
                {.name = "Wave",
                 .tracks = {{"arm", Property::X, Curve::Between(0, 8)}, {"arm", Property::ScaleY, Curve::Constant(3)}},
                 .events = {{0.25, [&](Entity&) { ++events; }}},
                 .next = "Idle"}},
      .transitions = {{.trigger = "wave", .to = "Wave", .from = "Idle"}}});

  animator.SetTrigger("wave");
  driver.Run(0.5);
  // Wave is playing and the only transition leaves from Idle, so this must not restart the clip; a
  // restart would count the event twice.
  animator.SetTrigger("wave");
  // Position adds to the rest pose and scale multiplies it: halfway through, x is 10 + 4 = 14 and
  // the y scale is 2 * 3 = 6.
  EXPECT_NEAR(arm.LocalPosition().x, 14, 1e-6);
  EXPECT_EQ(arm.LocalScale(), Vec2(2, 6));

  driver.Run(0.5);
  EXPECT_EQ(animator.State(), "Idle");
  EXPECT_EQ(arm.LocalScale(), Vec2(2, 2));
  EXPECT_EQ(events, 1);
}

TEST_F(MotionTest, ABoxIsFoundWhereItsBodyHasFlown) {
  thing.Add<BoxCollider>(Vec2{2, 2});
  thing.Add<FreeBody>().AddForce({600, 0});
  driver.Run(1);
  EXPECT_FALSE(BoxCollider::At({}));
  EXPECT_TRUE(BoxCollider::At({10, -5}));
}

}  // namespace
