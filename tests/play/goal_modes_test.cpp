/*
 * Plays two goal modes to the end with drawn boards: a hidden figure under covered cells, and a
 * road that runs over two boards. Each test makes a first match, checks that the goal is only
 * partly met, then makes the match that wins.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "playtest/driver/level_driver.h"

namespace {

int Remaining(CollectBlockType goal) { return LevelDriver::Game().countOfEachTargetCount[goal]; }

TEST(HiddenFigure, IsRescuedOnlyWhenItsLastCellIsBare) {
  LevelDriver level({.board = R"(r+T1+RB12+! r+! g+! r+!
                                 b+T1+!      b+! y+! b+!)",
                     .goals = "RB:1"});
  // Completes r r r in the top row, which reaches the cover at (0, 1) but not the one at (0, 0).
  level.Play({3, 1}, {2, 1});
  level.Run(3);
  EXPECT_EQ(Remaining(CollectBlockType::RescueGingerMan), 1);

  level.Play({3, 0}, {2, 0});
  level.Run(3);
  EXPECT_TRUE(level.IsWon());
}

TEST(Road, LeadsToTheNextBoardOnlyWhenEveryFriendIsRescued) {
  const TextLevel first{
      .board = "b p b g r r+T1 o+T1 r O5", .goals = "O5:2", .mode = GoalTarget::Ferrow, .row = {.road = "00:20"}};
  const TextLevel second{.board = "b b+T1 y+T1 b O5", .mode = GoalTarget::Ferrow, .row = {.road = "00:40"}};
  const std::shared_ptr<MapData> model = first.ToModel();
  // Appending the second board makes one level of two boards; the goal of 2 comes from the first
  // and is shared, one friend on each.
  model->listBoardData.push_back(second.ToModel()->listBoardData.front());
  LevelDriver level;
  level.Start(model);
  // The road is joined early on, but with the friend still waiting it must not count as finished.
  EXPECT_TRUE(level.RunUntil([&] { return level.Game().isConnectedOnlyFerrow; }, 3));
  EXPECT_FALSE(level.Game().isConnectedFerrow);

  // Red moves to x = 6 and matches with x = 4 and 5, clearing both T1 cells on the way to the
  // friend.
  level.Swipe({7, 0}, {6, 0});
  ASSERT_TRUE(level.RunUntil([] { return BoardManager::main->CurrentMapIndex == 1; }));
  level.Settle();
  EXPECT_EQ(Remaining(CollectBlockType::RescueFriend), 1);

  level.Play({3, 0}, {2, 0});
  EXPECT_TRUE(level.RunUntil(LevelDriver::IsWon, 5));
}

}  // namespace
