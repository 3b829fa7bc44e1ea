/*
 * Tests the goals that change how a level is won: jelly, hidden figures, the milk road and
 * crackers. Small drawn boards check single rules, by a played move or a direct Blast. Some road
 * tests load a board and watch it frame by frame, because the gates and their arrow come and go as
 * the milk flows. At the end, six larger fixtures are each played by the greedy player, who has to
 * win them.
 */
#include "board/obstacles/rescue_friend.h"
#include "engine/draw/sprite_renderer.h"
#include "obstacles/obstacle_play.h"
#include "playtest/driver/level_player.h"

namespace {

using Goal = CollectBlockType;

TEST(Jelly, SpreadsOnlyWithAMatchThatTouchesIt) {
  LevelDriver level({.board = "r+P r g r - b b y b", .goals = "J:5", .mode = GoalTarget::Jelly});
  // These three b have no jelly under them, so nothing spreads. The match of r further down
  // includes the jelly at 0 and covers its other two cells: 5 - 2 = 3.
  level.Play({8, 0}, {7, 0});
  EXPECT_EQ(Remaining(Goal::Jelly), 5);
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(Remaining(Goal::Jelly), 3);
}

TEST(Jelly, ALevelWithoutAnyStillBegins) {
  LevelDriver level({.board = "r r g r", .goals = "J:5", .mode = GoalTarget::Jelly});
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(LevelDriver::Game().MoveCount(), 19);
}

TEST(Jelly, EmptyTilesShowUnderLastingObstaclesOnlyWhenSwitchedOn) {
  LevelDriver level;
  for (const int look : {0, 1, 2, 3}) {
    // The switch is static, shared by all slots, and is set before Start so that the new board is
    // built under it.
    Slot::jellyModeTileTestLogicIndex = look;
    level.Start({.board = "O3.1 O6.9.1 X1 r", .goals = "J:5", .mode = GoalTarget::Jelly});
    for (const Slot* cell : Board().AllSlots()) {
      // A slot without an EmptyLayer counts as not showing one. Only O3.1 and O6.9.1, at 0 and 1,
      // are expected to show it.
      EXPECT_EQ(cell->EmptyLayer && cell->EmptyLayer->Enabled(), look > 0 && cell->x < 2) << look << ", " << cell->x;
    }
  }
}

TEST(HiddenFigure, IsFreedWhenTheLastCoverGoesEvenOnTheLastMove) {
  LevelDriver level({.board = "r+T1+RB21 r+L g r", .goals = "RB:1", .moves = 1, .mode = GoalTarget::RescueGingerMan});
  // One match clears the tile at 0 and breaks the lock at 1. The figure must count before the lack
  // of moves decides the level.
  level.Play({3, 0}, {2, 0});
  EXPECT_TRUE(LevelDriver::IsWon());
}

TEST(Road, FlowsThroughClearedTilesAndFreesWhomItReaches) {
  LevelDriver level({.board = "b r+T1 r+T1 g r friend y+T2 friend",
                     .goals = "O5:2",
                     .mode = GoalTarget::Ferrow,
                     .row = {.road = "00:70"}});
  EXPECT_TRUE(Board().GetSlot(0, 0)->IsFilledSweet);
  EXPECT_FALSE(Board().GetSlot(1, 0)->isFillSweet);

  level.Play({4, 0}, {3, 0});
  // The milk passes the cleared 1 and 2, goes on under g, which has no tile, and frees the friend
  // at 5. The T2 at 6 stops it before the second friend. ReadBoard leaves tiles out, so the
  // covered y reads as a plain one.
  EXPECT_EQ(ReadBoard(), Drawn("b _ _ _ g _ y friend"));
  EXPECT_EQ(Remaining(Goal::RescueFriend), 1);
  EXPECT_EQ(Board().remainRescueFriendInBoard, 1);
  EXPECT_FALSE(Board().GetSlot(6, 0)->isFillSweet);
}

TEST(Road, HasAnExitWithAnArrowUntilTheMilkComesButNotOnItsLastBoard) {
  const TextLevel first{
      .board = "y -    - - -\n b r+T1 r g r", .goals = "N5:3", .mode = GoalTarget::Ferrow, .row = {.road = "01:40"}};
  LevelDriver level;
  level.Load(Chained({first, {.board = "b+T1 b g b", .row = {.road = "00:30"}}}));
  level.NeverShuffle();
  level.Settle();
  const Ref<Entity> exit = Board().objFerrowGateExit;
  ASSERT_TRUE(exit && Board().objFerrowGateExitArrow);
  // The road runs from (0, 1) to (4, 0): the entrance stands left of its first cell and the exit
  // below its last.
  EXPECT_EQ(Board().objFerrowGateEnter->Position(), Board().GetSlotPosition(-1, 1));
  EXPECT_EQ(exit->Position(), Board().GetSlotPosition(4, -1));

  level.Swipe({4, 0}, {3, 0});
  ASSERT_TRUE(level.RunUntil([] { return !Board().objFerrowGateExitArrow; }));
  EXPECT_TRUE(Board().GetSlot(4, 0)->IsFilledSweet);
  EXPECT_TRUE(exit->Find("Eff_QXmode_fillmilk"));

  ASSERT_TRUE(level.RunUntil([&] { return !exit; }));
  // The second board is the last of the chain, so it gets an entrance but no exit.
  EXPECT_TRUE(Board().objFerrowGateEnter);
  EXPECT_FALSE(Board().objFerrowGateExit);
}

TEST(Road, CarriesOffAConnectorThatItReaches) {
  LevelDriver level({.board = "b g+T1 _", .mode = GoalTarget::Ferrow, .row = {.road = "00:20"}});
  const Ref<ConnectionObj> connector = Board().GetSlot(1, 0)->AddItem("Obstacle_Connection").Get<ConnectionObj>();
  connector->PutOn(*Board().GetSlot(1, 0), IBlockType::None);
  // No move is made: the milk must set out by itself, take the connector away and reach the cell
  // beyond it.
  level.Settle();
  EXPECT_FALSE(connector);
  EXPECT_TRUE(Board().GetSlot(1, 0)->gravity);
  EXPECT_TRUE(Board().GetSlot(2, 0)->IsFilledSweet);
}

TEST(Road, BeginsAlthoughAPieceIsFallingWhenTheSlimeWaitsForItsFirstTurn) {
  LevelDriver level;
  level.Load({.board = "b -\n g -\n y slime", .mode = GoalTarget::Ferrow, .row = {.road = "00:10"}});
  ASSERT_TRUE(level.RunUntil([] { return LevelDriver::Game().isFirstBoardSetting; }, 10));
  // Without y the two pieces above it fall while the level is still starting, and neither the road
  // nor the slime may then hold up the other for good.
  Blast({0, 0});
  EXPECT_TRUE(level.TrySettle()) << LevelDriver::Describe();
}

TEST(Crackers, ComeOnceCartonHitsHaveRaisedTheMilkToTheExits) {
  LevelDriver level({.board = R"(_+^+out -      -
                                 _+^     carton carton
                                 r+^+M+in+G)",
                     .goals = "N0O:2",
                     .mode = GoalTarget::CollectCracker});
  Blast({1, 1});
  EXPECT_TRUE(Board().GetSlot(0, 1)->MilkLayer->Enabled());
  EXPECT_FALSE(Board().GetSlot(0, 2)->MilkLayer->Enabled());
  // One carton of two raises the milk by one cell, still short of the exit at the top, so no
  // cracker may be made yet.
  EXPECT_FALSE(LevelDriver::Game().canMakeOreoCracker);

  Blast({2, 1});
  EXPECT_EQ(CountOf(IBlockType::MilkCarton), 0);
  for (int y = 0; y < 3; ++y) Blast({0, y});
  level.Settle();
  EXPECT_TRUE(LevelDriver::IsWon());
}

struct Fixture {
  const char* name;
  TextLevel level;
};

// GoogleTest finds this by the argument's type and builds the test names from it, so each fixture
// name must be unique and hold only letters, digits and underscores.
void PrintTo(const Fixture& fixture, std::ostream* out) { *out << fixture.name; }

// Moves, refill and shuffles are left out because the test sets them. Goals have to fit the
// drawings: the jelly board has 7 x 6 = 42 cells, six of them already covered, which leaves the 36
// asked for.
const Fixture kFixtures[] = {
    {"Collect",
     {.board = R"(.  .        .    . .       .       .
                  .  .        .    . .       .       .
                  .  L        crow . O13.0:1 O13.0:2 .
                  .  .        .    . .       .       .
                  Y1 Y        Y2   . .       X2      O3.1
                  .  .        .    . .       .       .
                  .  O11.1.H1 .    . O6.3.1  .       slime)",
      .goals = "O2:1,O4:1,O11:1,O13:2"}},
    {"BringDown",
     {.board = R"(.   .   in  in  in  .   .
                  .   .   .   .   .   .   .
                  .   .   .   .   .   .   .
                  .   .   X1  X1  X1  .   .
                  .   .   .   .   .   .   .
                  out out out out out out out)",
      .goals = "N0D:2",
      .mode = GoalTarget::BringDown,
      .modeParameters = "KeepShow:2,Prob:50/30/20"}},
    {"Road",
     {.board = R"(T1 T1 T1 T1 T1 T1 T1
                  T1 T1 T1 T1 T1 T1 T1
                  T1 T1 T1 T2 T1 T1 friend
                  .  T1 T1 T2 T1 T1 T1
                  T1 T1 T1 T1 T1 T1 T1
                  T1 T1 T1 T1 friend T1 T1)",
      .goals = "O5:2",
      .mode = GoalTarget::Ferrow,
      .row = {.road = "02:63"}}},
    {"HiddenFigures",
     {.board = R"(.  .       .  .       .  .  .
                  .  .       .  .       .  .  .
                  T1 T1+RB24 T1 T1      T1 T1 T1
                  T1 T1      T1 T2+RB21 T2 T1 T1
                  T1 T1      T1 T1      T1 T1 T1
                  T1 T1      T1 T1      T1 T1 T1)",
      .goals = "RB:2",
      .mode = GoalTarget::RescueGingerMan}},
    {"Jelly",
     {.board = R"(. . . . . . .
                  . . . . . . .
                  . . P P P . .
                  . . P P P . .
                  . . . . . . .
                  . . . . . . .)",
      .goals = "J:36",
      .mode = GoalTarget::Jelly}},
    {"Crackers",
     {.board = R"(^+out ^+out ^+out  ^+out ^+out  ^+out ^+out
                  ^     ^     ^      ^     ^      ^     ^
                  ^     ^     ^      ^     ^      ^     ^
                  carton+^+M ^+M ^+M ^+M   ^+M    ^+M   carton+^+M
                  ^+M   ^+M   ^+M    ^+M   ^+M    ^+M   ^+M
                  ^+M+G ^+M+G ^+M+G+in ^+M+G+in ^+M+G+in ^+M+G ^+M+G)",
      .goals = "N0O:2",
      .mode = GoalTarget::CollectCracker}},
};

class GoalMode : public testing::TestWithParam<Fixture> {};

TEST_P(GoalMode, IsWonByTheGreedyPlayer) {
  TextLevel fixture = GetParam().level;
  fixture.moves = 50;
  fixture.shuffles = true;
  // The crackers drawing carries G marks of its own on the bottom row and is played without
  // refill.
  fixture.refill = fixture.mode != GoalTarget::CollectCracker;
  LevelDriver level(fixture);
  EXPECT_EQ(LevelPlayer(PlayerKind::Greedy).PlayToEnd(level), LevelPlayer::Result::Win) << LevelDriver::Describe();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoalMode, testing::ValuesIn(kFixtures), testing::PrintToStringParamName());

}  // namespace
