// The obstacles that take a turn of their own.

#include "board/obstacles/candy_factory.h"
#include "board/obstacles/crow.h"
#include "obstacles/obstacle_play.h"
#include "pieces/chip.h"

namespace {

using Goal = CollectBlockType;

int Locks() { return CountOf(IBlockType::ChocolateJail); }
int Patches() { return CountOf(IBlockType::GreenSlimeChild); }

int PiecesOfColor(int id) {
  return static_cast<int>(std::ranges::count_if(
      Board().AllSlots(), [id](const Slot* cell) { return cell->GetChip() && cell->GetChip()->id == id; }));
}

// Words are cells from left to right, with a dash for no cell and an underscore for an empty one.
// Both crows can reach only b: the first swaps places with it, and the second finds its sole
// choice taken and stays.
TEST(Crow, HopsAfterAMoveOntoAPieceThatNoEarlierCrowChose) {
  LevelDriver level({.board = "crow b crow - r r g r"});
  EXPECT_EQ(ReadBoard(), Drawn("crow b crow - r r g r"));
  level.Play({7, 0}, {6, 0});
  EXPECT_EQ(ReadBoard(), Drawn("b crow crow - _ _ _ g"));
  EXPECT_TRUE(Board().GetSlot(0, 0)->gravity);
  EXPECT_FALSE(Board().GetSlot(1, 0)->gravity);
}

TEST(Crow, IsScaredOffByABlastButNotByAMatchBesideIt) {
  LevelDriver level({.board = R"(crow -  - - -    -
                                 r    r- g r crow magic)",
                     .goals = "O4:2"});
  // The match lies right under the upper crow, which stays. The r- in it clears the row and takes
  // the lower crow and the magic with it, but only the crow lowers the goal, from 2 to 1.
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(CountOf(IBlockType::Crow), 1);
  EXPECT_EQ(CountOf(IBlockType::MagicalCrow), 0);
  EXPECT_EQ(Remaining(Goal::Crow), 1);
}

TEST(Crow, AHopThatIsCutShortLeavesTheBoardWhole) {
  for (const BoardPosition hit : {BoardPosition(0, 0), BoardPosition(1, 0)}) {
    LevelDriver level({.board = "crow b"});
    LevelDriver::Game().TurnEnd();
    ASSERT_TRUE(level.RunUntil([] { return Board().GetChip(1, 0)->isLockOnCrowMove; }, 2));
    level.Run(0.3);
    // By now the hop is under way. A hit on the crow's own cell must remove the crow and spare b,
    // and a hit on the target must remove b and spare the crow.
    Blast(hit);
    level.Settle();
    EXPECT_EQ(ReadBoard(), Drawn(hit.x == 0 ? "_ b" : "crow _"));
  }
}

TEST(MagicalCrow, EatsASpecialButNoPieceThatAGoalNeeds) {
  LevelDriver level({.board = "g magic b* magic y - magic O13.1:1"});
  PassTurn(level);
  EXPECT_EQ(ReadBoard(), Drawn("g magic _ y magic - r magic"));
}

TEST(PastryBag, LocksAGemEveryFewTurnsButNotAfterAStunOrABrokenLock) {
  LevelDriver level({.board = "O6.1.1 r g b y r g"});
  const auto locksAfterTurns = [&](int turns) {
    for (int turn = 0; turn < turns; ++turn) PassTurn(level);
    return Locks();
  };
  EXPECT_EQ(locksAfterTurns(1), 0);
  EXPECT_EQ(locksAfterTurns(1), 1);

  Blast({0, 0});
  EXPECT_EQ(Board().boardData->blocks(0, 0), IBlockType::PastryBag);
  // A lock normally comes on the second turn. The blast costs the bag one turn, so this time it
  // comes on the third.
  EXPECT_EQ(locksAfterTurns(2), 1);
  EXPECT_EQ(locksAfterTurns(1), 2);

  for (const Slot* cell : Board().AllSlots()) {
    if (cell->x > 0 && cell->block) Blast(cell->Position());
  }
  // Breaking locks costs the bag a turn as well, so there is again nothing after two turns and a
  // lock on the third.
  EXPECT_EQ(locksAfterTurns(2), 0);
  EXPECT_EQ(locksAfterTurns(1), 1);

  Hammer(level, {0, 0});
  EXPECT_EQ(locksAfterTurns(4), 1);
  EXPECT_FALSE(Board().GetBlock(0, 0)->EnableBoosterHammer());
}

TEST(PastryBag, SparesSpecialsAndTheCellsThatOthersDependOn) {
  LevelDriver level({.board = "O6.0.1 r* g+TN2 b+G"});
  PassTurn(level);
  EXPECT_EQ(Locks(), 0);
}

TEST(Slime, SpreadsEveryTurnButAfterAPopOrAStun) {
  LevelDriver level({.board = "slime b y r r g r"});
  EXPECT_EQ(ReadBoard(), Drawn("slime b+S y r r g r"));
  PassTurn(level);
  EXPECT_EQ(ReadBoard(), Drawn("slime b+S y+S r r g r"));

  level.Play({6, 0}, {5, 0});
  // The match beside y pops its patch, and a turn with a pop brings no new one.
  EXPECT_EQ(ReadBoard(), Drawn("slime b+S y _ _ _ g"));

  Blast({0, 0});
  PassTurn(level);
  EXPECT_EQ(Patches(), 1);
  PassTurn(level);
  EXPECT_EQ(Patches(), 2);

  Blast({2, 0});
  Hammer(level, {0, 0});
  PassTurn(level);
  PassTurn(level);
  EXPECT_EQ(Patches(), 1);
}

TEST(BoardsTurn, PlayStaysShutUntilTheLastOfSeveralHasFinished) {
  // The second slime has nowhere to go, and is done at once.
  LevelDriver level({.board = "slime b y - slime"});
  LevelDriver::Game().TurnEnd();
  ASSERT_TRUE(level.RunUntil([] { return !LevelDriver::Game().isPlaying; }, 2));
  ASSERT_TRUE(level.RunUntil([] { return LevelDriver::Game().isPlaying || LevelDriver::Game().isTurnResultEnd; }, 5));
  // The idle slime is done at once. If play opened then, the first slime's spread would be missing
  // and the count would be 1, the patch it starts with.
  EXPECT_EQ(Patches(), 2);
}

TEST(CandyFactory, SpraysOnceThreeEventsHaveFilledItAndTheMoveIsOver) {
  LevelDriver level({.board = R"(r - r  - r      - b* - g+L
                                 - - -  - -      - -  - -
                                 r r g  r g+safe - -  - -
                                 - - O3.6)"});
  Blast({2, 0});
  // This crush falls in the same turn as the blast and adds no step: had it counted, the next
  // blast would have been the third and set off the spray.
  Board().SlotCrush({.x = 2, .y = 0});
  PassTurn(level);
  Blast({2, 0});
  PassTurn(level);
  EXPECT_EQ(PiecesOfColor(5), 0);

  level.Play({3, 1}, {2, 1});
  EXPECT_EQ(PiecesOfColor(5), 3);
  EXPECT_EQ(Board().GetBlock(2, 0).As<CandyFactory>()->needCreateCandyCount, 3);

  Hammer(level, {2, 0});
  // The earlier spray coloured three pieces and this one finds a fourth. The special b*, the
  // locked g+L and the g+safe keep their colours.
  EXPECT_EQ(ReadBoard(), Drawn(R"(p - p  - p - b* - g+L
                                  - - -  - - - -  - -
                                  _ _ _  p g - -  - -
                                  - - #8 - - - -  - -)"));
}

TEST(CandyFactory, AHammerOnItsLastStepSpraysTwiceBeforePlayGoesOn) {
  LevelDriver level({.board = R"(r - r - r - r - r
                                 - - - - - - - - -
                                 r - r - r - r - r
                                 - - - - - - - - -
                                 O3.6)"});
  Blast({0, 0});
  Blast({0, 0});
  // Two blasts leave one of the three steps, so the hammer completes that fill and brings about
  // another spray on top of it.
  Hammer(level, {0, 0});
  EXPECT_EQ(PiecesOfColor(5), 9);
}

}  // namespace
