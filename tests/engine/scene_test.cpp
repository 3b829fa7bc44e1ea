/*
 * Records component hooks in a diary and checks their order and number across frames, scene loads,
 * engine restarts and pooled reuse. Creating a probe already writes to the diary, so tests that
 * compare the whole of it clear it first. Destroying takes effect at the end of a frame, and many
 * tests act in the gap between the request and that moment. The pool tests add a recipe for one
 * kind of object to the same fixture.
 */
#include "engine/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spawn_pool.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SceneTest : public testing::Test {
 protected:
  Probe& NewProbe(const std::string& name) { return Entity::Create(name).Add<Probe>(diary); }

  // Declared before the driver and so destroyed after it, which leaves probes a valid diary while
  // the driver is torn down.
  Diary diary;
  Driver driver;
};

// Leaves one note after the next-frame wait and one after the end-of-frame wait, to place both
// among the hooks.
Routine NoteNextFrame(Probe* probe) {
  co_await NextFrame();
  probe->Note("routine");
  co_await EndOfFrame();
  probe->Note("end");
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Probe& probe = NewProbe("a");
  diary.clear();
  // Requested first but carried out last: the entity still goes through every phase of this frame.
  probe.entity.Destroy();
  tween::Delay(probe, 0, [&] { probe.Note("tween"); });
  probe.StartRoutine(NoteNextFrame(&probe));
  App::Post({probe, [&] { probe.Note("posted"); }});

  driver.Step();

  EXPECT_THAT(diary, ElementsAre("a.posted", "a.start", "a.update", "a.routine", "a.tween", "a.late", "a.end",
                                 "a.disable", "a.destroy"));
}

TEST_F(SceneTest, PerFrameHooksKeepCreationOrderThroughDeactivation) {
  Probe& first = NewProbe("first");
  NewProbe("second");
  // Switched off before its first frame, so its start is still due when it comes back, while the
  // second probe has already had its own.
  first.entity.SetActive(false);
  driver.Step();
  first.entity.SetActive(true);
  diary.clear();

  driver.Step();

  // The first probe was enabled last yet still comes first, since the order is that of creation.
  EXPECT_THAT(diary, ElementsAre("first.start", "first.update", "second.update", "first.late", "second.late"));
}

TEST_F(SceneTest, ATemplateIsWholeBeforeAnyHookAndHiddenPartsWait) {
  Entity& copy = Entity::Instantiate("root", [&](Entity& root) {
    root.Add<Probe>(diary);
    // This part is inactive when the building ends, so it gets no awake until it is activated.
    root.AddChild("hidden").Add<Probe>(diary).entity.SetActive(false);
    diary.emplace_back("built");
  });
  EXPECT_THAT(diary, ElementsAre("built", "root.awake", "root.enable"));

  copy.Find("hidden")->SetActive(true);
  EXPECT_THAT(diary, Contains("hidden.awake"));
}

TEST_F(SceneTest, ARefIsFalseAndThrowsOnceItsObjectIsGoneEvenWhenThePlaceIsReused) {
  const Ref<Entity> child = Entity::Create("parent").AddChild("child");
  child->Parent()->Destroy();
  // The parent's destruction is still pending here, so the child can be read.
  EXPECT_EQ(child->name, "child");

  driver.Step();
  // These give the freed place a chance to be reused; a reference that compared only the address
  // would then find a newcomer.
  for (int i = 0; i < 10; ++i) Entity::Create("newcomer");

  EXPECT_FALSE(child);
  EXPECT_THROW(child->SetActive(false), std::logic_error);
}

Routine ThrowNextFrame() {
  co_await NextFrame();
  throw std::runtime_error("in a routine");
}

TEST_F(SceneTest, AnExceptionIsCountedAndTheFrameGoesOn) {
  Probe& faulty = NewProbe("faulty");
  // Created after the faulty one, so its update comes after the throw and shows that the frame
  // went on.
  NewProbe("sound");
  faulty.onUpdate = [] { throw std::runtime_error("in a hook"); };
  faulty.StartRoutine(ThrowNextFrame());
  tween::Delay(faulty, 0, [] { throw std::runtime_error("in a tween"); });
  App::Post({kNoOwner, [] { throw std::runtime_error("in a callback"); }});

  driver.Step();

  // The failures come in the order of the phases: posted callback, update, routine, tween.
  EXPECT_THAT(Failures::Take(), ElementsAre(HasSubstr("in a callback"), HasSubstr("faulty: in a hook"),
                                            HasSubstr("in a routine"), HasSubstr("in a tween")));
  EXPECT_THAT(diary, testing::IsSupersetOf({"sound.update", "sound.late"}));
}

TEST_F(SceneTest, CallbacksDieWithTheirOwner) {
  Host& owner = NewHost();
  Entity& target = Entity::Create("target");
  Event<int> event;
  int calls = 0;
  event.Add(owner, [&](int) { ++calls; });
  const Action<> action{owner, [&] { ++calls; }};
  // The tween belongs to the target and only its callback to the owner, so the scale must reach 2
  // although nobody is told.
  tween::Scale(target, 2, 0.1).OnComplete(owner, [&] { ++calls; });
  tween::Delay(owner, 0.1, [&] { ++calls; });

  owner.entity.Destroy();
  driver.Run(1);
  event(1);
  action();

  EXPECT_EQ(calls, 0);
  EXPECT_EQ(target.LocalScale().x, 2);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToStay) {
  NewProbe("kept").entity.KeepAcrossScenes();
  NewProbe("old");
  Scenes::Register("next", [&](Entity& scene) { scene.AddChild("new").Add<Probe>(diary); });
  Scenes::Load("next");
  driver.Step();

  // The old scene is destroyed before anything in the new one awakes.
  EXPECT_THAT(std::vector(diary.end() - 3, diary.end()), ElementsAre("old.destroy", "new.awake", "new.enable"));
  EXPECT_THAT(diary, Not(Contains("kept.disable")));
  EXPECT_THROW(Scenes::Load("nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, QuittingRunsTheHooksAndAKillDoesNot) {
  NewProbe("a");
  diary.clear();
  driver.GetEngine().SetPaused(true);
  // Pausing while already paused must not give a second pause hook.
  driver.GetEngine().SetPaused(true);
  driver.RestartEngine(Driver::Ending::Quit);
  EXPECT_THAT(diary, ElementsAre("a.pause", "a.quit", "a.disable", "a.destroy"));

  NewProbe("b");
  diary.clear();
  driver.RestartEngine(Driver::Ending::Kill);
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(SceneTest, StaticsResetBetweenRuns) {
  // The reference is bound once per process, so it must stay valid over a restart, and the 7 has
  // to be put back by the restart itself.
  static int& counter = RunStatic(7);
  counter = 8;
  Time::SetScale(0);
  driver.RestartEngine();
  EXPECT_EQ(counter, 7);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneTest, AWorldPositionIsExactFarOutUnderAScaledParent) {
  Entity& board = Entity::Create("board").SetLocalScale(0.937).SetLocalRotation(90).SetLocalPosition({13.1, -7.7});
  Entity& cell = board.AddChild("cell").SetLocalPosition({272, -272});
  Entity& piece = board.AddChild("other cell").SetLocalPosition({-68, 204}).AddChild("piece");

  piece.SetPosition(cell.Position());
  // Changing the parent keeps the world position, not the local one. The limit below is a distance
  // of 1e-10, far finer than single precision could hold at these coordinates.
  piece.SetParent(&cell);

  EXPECT_LT(SquaredDistance(piece.Position(), cell.Position()), 1e-20);
  board.SetLocalPosition({});
  // With the board at the origin, the quarter turn takes (272, -272) to (272, 272), and the scale
  // makes x 254.864.
  EXPECT_NEAR(piece.Position().x, 272 * 0.937, 1e-9);
}

class PoolTest : public SceneTest {
 protected:
  PoolTest() {
    pool.Set("gem", [this](Entity& gem) { gem.SetLocalScale(2).Add<Probe>(diary); });
  }

  // Initialised before the constructor body uses it, and after the base fixture has made the
  // driver that entities need.
  SpawnPool& pool = Entity::Create("Blocks").Add<SpawnPool>();
};

// Returns its own object while running. Code up to the next wait still executes, and nothing after
// that wait may.
Routine ReturnSelf(Probe* probe) {
  co_await NextFrame();
  SpawnPool::Despawn(probe->entity);
  probe->Note("ran on");
  co_await NextFrame();
  probe->Note("too far");
}

TEST_F(PoolTest, ARoutineThatReturnsItsOwnObjectRunsOnToItsNextWaitOnly) {
  Entity& gem = pool.Spawn("gem");
  gem.Get<Probe>()->StartRoutine(ReturnSelf(gem.Get<Probe>()));
  driver.Step();
  // The same object is out again, so a routine that was merely suspended would now have the chance
  // to go on.
  ASSERT_EQ(&pool.Spawn("gem"), &gem);
  driver.Step(3);

  EXPECT_THAT(diary, Contains("gem.ran on"));
  EXPECT_THAT(diary, Not(Contains("gem.too far")));
}

TEST_F(PoolTest, AnObjectTakenAgainIsFreeOfItsEarlierOuting) {
  Entity& gem = pool.Spawn("gem");
  int frames = 0;
  gem.Get<Probe>()->StartRoutine(CountFrames(&frames));
  tween::Scale(gem, 9, 1);
  // This delayed return belongs to the first outing; it must lapse with the early return below and
  // not take the object away in its second.
  SpawnPool::Despawn(gem, 0.5);
  driver.Step(2);
  SpawnPool::Despawn(gem);
  ASSERT_EQ(&pool.Spawn("gem"), &gem);

  driver.Run(2);

  EXPECT_TRUE(SpawnPool::IsSpawned(gem));
  EXPECT_EQ(gem.LocalScale().x, 2);
  // One count at the start and one for each of the two steps; none during the second outing.
  EXPECT_EQ(frames, 3);

  SpawnPool::Despawn(gem, 0.5);
  // Half a second is 30 frames, so the object is still out after 29 and back after one more.
  driver.Step(29);
  EXPECT_TRUE(SpawnPool::IsSpawned(gem));
  driver.Step();
  EXPECT_FALSE(SpawnPool::IsSpawned(gem));
}

TEST_F(PoolTest, ASecondReturnIsIgnored) {
  Entity& gem = pool.Spawn("gem");
  SpawnPool::Despawn(gem);
  SpawnPool::Despawn(gem);

  EXPECT_EQ(std::ranges::count(diary, "gem.despawned"), 1);
  // An object put back twice would be handed out twice, and both calls would give the same one.
  EXPECT_NE(&pool.Spawn("gem"), &pool.Spawn("gem"));
  EXPECT_THROW(pool.Spawn("pebble"), std::invalid_argument);
}

}  // namespace
