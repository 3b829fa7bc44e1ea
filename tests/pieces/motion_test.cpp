/*
 * Plays small text-drawn boards through a LevelDriver and checks how pieces fall, swap, wobble,
 * teleport and hint. A test starts a motion, lets game time run for a set span or until a
 * condition holds, then compares the piece with its cell, the board with a drawing, or the move
 * count. At() reads the global BoardManager::main, so a LevelDriver must be built before it is
 * called. Expected times are given in seconds, with a few steps of tolerance.
 */
#include <gtest/gtest.h>

#include "engine/scene/spawn_pool.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/animation/animation_controller.h"
#include "pieces/animation/lightning.h"
#include "pieces/blast_range.h"

namespace {

Ref<Chip> At(int x, int y) { return BoardManager::main->GetChip(x, y); }

// The piece must have a slot, since its place is measured against that slot's position. Position
// and scale get a tiny tolerance, but rotation has to be exactly 0.
bool IsAtRest(const Chip& chip) {
  return SquaredDistance(chip.entity.Position(), chip.GetSlot()->entity.Position()) < 1e-10 &&
         glm::distance(chip.entity.LocalScale(), Chip::baseScale) < 1e-9 && chip.entity.LocalRotation() == 0;
}

TEST(Fall, APieceGathersSpeedThroughTheCellsAndLandsOnce) {
  LevelDriver level({.board = "r\n g\n b\n g\n b\n g\n b\n g\n b"});
  const Ref<Chip> gem = At(0, 8);
  // Hiding the eight pieces below the top one leaves it eight free cells to fall through, from y =
  // 8 down to y = 0.
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    if (slot->y < 8) slot->GetChip()->HideChip(false);
  }
  ASSERT_TRUE(level.RunUntil([&] { return gem->move; }));
  EXPECT_FALSE(gem->IsMatchable());

  const double start = Time::Now();
  ASSERT_TRUE(level.RunUntil([&] { return !gem->move; }));
  // Half a second and 250 units to reach its top speed, and the other 294 at that speed.
  EXPECT_NEAR(Time::Now() - start, 0.794, 2 * Time::kStep);
  EXPECT_EQ(At(0, 0), gem);
  EXPECT_TRUE(IsAtRest(*gem));
  EXPECT_EQ(level.Game().gravity, 0);
}

TEST(Swap, AMismatchLoopsBackForFreeUnlessSwapsAreForced) {
  LevelDriver level({.board = "r g", .moves = 20});
  level.Swipe({0, 0}, {1, 0});
  // The 0.4 seconds cover both legs of the swap, out and back.
  const double start = Time::Now();
  level.RunUntil([] { return !AnimationAssistant::main->Swaping(); });
  EXPECT_NEAR(Time::Now() - start, 0.4, 3 * Time::kStep);
  EXPECT_EQ(ReadBoard(), Drawn("r g"));
  EXPECT_TRUE(IsAtRest(*At(0, 0)) && IsAtRest(*At(1, 0)));
  EXPECT_EQ(level.Game().MoveCount(), 20);

  // With forceSwap set, the same mismatch stays swapped and costs a move, 20 to 19.
  AnimationAssistant::main->forceSwap = true;
  level.Play({0, 0}, {1, 0});
  EXPECT_EQ(ReadBoard(), Drawn("g r"));
  EXPECT_EQ(level.Game().MoveCount(), 19);
}

TEST(Swap, ALockedPieceOrABusyBoardRefusesWithoutAnyEffect) {
  LevelDriver level({.board = "r g b"});
  NotingBlock::Put({2, 0}, IBlockType::ChocolateJail);
  const int events = level.Game().eventCount;
  // The first swap is refused because the partner at (2, 0) is locked, the second because nothing
  // lies left of (0, 0).
  At(1, 0)->Swap(Side::Right);
  At(0, 0)->Swap(Side::Left);
  // From here the board counts as busy, so even the swap of two free pieces must be refused.
  const BusyHold busy(&GameMain::matching);
  At(0, 0)->Swap(Side::Right);
  EXPECT_FALSE(AnimationAssistant::main->Swaping());
  EXPECT_EQ(level.Game().eventCount, events);
}

TEST(Swap, APieceWhosePartnerVanishesOnEitherLegReturnsToACell) {
  // A full loop takes 0.4 seconds, so 0.1 falls on the way out and 0.3 on the way back.
  for (const double seconds : {0.1, 0.3}) {
    LevelDriver level({.board = "r g", .moves = 20});
    const Ref<Chip> red = At(0, 0);
    const Ref<Chip> green = At(1, 0);
    level.Swipe({0, 0}, {1, 0});
    level.Run(seconds);
    SpawnPool::Despawn(green->entity);
    level.Settle();
    EXPECT_TRUE(IsAtRest(*red));
    EXPECT_EQ(level.Game().MoveCount(), 20);
  }
}

TEST(Gestures, AHintOrAWobbleLeavesThePieceAsItWas) {
  LevelDriver level({.board = "r g"});
  Chip& gem = *At(0, 0);
  // The hint is asked for twice, so a second one starting over the first must not spoil the state
  // that is restored later.
  for (int again = 0; again < 2; ++again) {
    gem.LookAtMe(level.Game().eventCount);
    level.Run(0.5);
    EXPECT_FALSE(IsAtRest(gem));
  }
  // Once EventCounter() has run, a single step is enough to end the hint and restore the piece.
  level.Game().EventCounter();
  level.Step();
  EXPECT_TRUE(IsAtRest(gem));

  // A new shake starts in every frame while earlier ones may still run; the piece must still find
  // its true resting place afterwards.
  for (int frame = 0; frame < 20; ++frame) {
    AnimationAssistant::ShakeChip(&gem);
    level.Step();
  }
  EXPECT_FALSE(IsAtRest(gem));
  level.Run(0.52);
  EXPECT_TRUE(IsAtRest(gem));
}

TEST(Teleport, APieceCrossesUnderABoltOrGrowsBackWhenTheCellIsTaken) {
  LevelDriver level({.board = "r - _ - g"});
  const Entity& cells = *BoardManager::main->slotGroup;
  // Both pieces aim for the one empty cell. Red is sent first and gets it, so green has to grow
  // back in its own cell, and only one bolt appears.
  AnimationAssistant::TeleportChip(At(0, 0), BoardManager::main->GetSlot(2, 0));
  AnimationAssistant::TeleportChip(At(4, 0), BoardManager::main->GetSlot(2, 0));
  level.Run(0.15);
  EXPECT_EQ(cells.GetAllInChildren<Lightning>().size(), 1);
  level.Run(1);
  EXPECT_EQ(ReadBoard(), Drawn("_ - r - g"));
  EXPECT_TRUE(IsAtRest(*At(2, 0)) && IsAtRest(*At(4, 0)));
  EXPECT_FALSE(cells.GetInChildren<Lightning>());
}

class CountedLock : public AnimationObject {
 public:
  CountedLock() { aniType = IdleAnimationType::ChocolateJail; }
  void PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) override { ++plays; }

  int plays = 0;
};

TEST(GoalHints, FiveOfAGoalsObjectsPlayInEachCycle) {
  LevelDriver level;
  level.Load({.board = "r g", .goals = "O1:3"});
  std::vector<Ref<CountedLock>> locks;
  for (int i = 0; i < 7; ++i) locks.emplace_back(BoardManager::main->slotGroup->AddChild("lock").Add<CountedLock>());
  // Counts the locks that have played exactly once, not the total number of plays.
  const auto playedOnce = [&] { return std::ranges::count(locks, 1, [](CountedLock* lock) { return lock->plays; }); };

  ASSERT_TRUE(level.RunUntil([&] { return playedOnce() > 0; }));
  EXPECT_EQ(playedOnce(), 5);
  const double start = Time::Now();
  // If the next cycle picks five of the seven with k from the two unplayed locks, the count
  // becomes 5 - (5 - k) + k = 2k. That is 0, 2 or 4 and never 5, so a second cycle cannot go
  // unnoticed.
  ASSERT_TRUE(level.RunUntil([&] { return playedOnce() != 5; }));
  EXPECT_NEAR(Time::Now() - start, 3 + 6 + 0.1, 2 * Time::kStep);
}

}  // namespace
