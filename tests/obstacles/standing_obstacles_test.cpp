// The obstacles that only answer hits.

#include "board/model/map_data.h"
#include "board/obstacles/fruits_box.h"
#include "board/obstacles/sprite_drink.h"
#include "board/obstacles/yarn.h"
#include "obstacles/obstacle_play.h"
#include "pieces/animation/idle_decorations.h"
#include "pieces/chip.h"

namespace {

using Goal = CollectBlockType;

TEST(Lock, HoldsItsGemUpAndTakesTheMatchInItsPlace) {
  LevelDriver level({.board = R"(r+L y+L g r
                                 _   X3  - -)",
                     .goals = "O1:5"});
  // Both gems are locked, so the swap must change nothing. The red one also stays above the empty
  // cell (0, 0) instead of falling.
  level.Swipe({0, 1}, {1, 1});
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("r+L y+L g r\n _ X3 - -"));

  level.Start({.board = R"(r+L r+! g r
                           _   -   - -)",
               .goals = "O1:5"});
  // The match includes the locked r, but only its lock is used up: the goal goes from 5 to 4, and
  // the freed gem then falls to (0, 0).
  level.Play({3, 1}, {2, 1});
  EXPECT_EQ(ReadBoard(), Drawn("_ _ _ g\n r - - -"));
  EXPECT_EQ(Remaining(Goal::ChocolateJail), 4);
}

TEST(Box, LosesOneLevelForEachEventAndThenLetsGemsThrough) {
  LevelDriver level({.board = R"(-  b  -  -
                                 -  X2 -  -
                                 r- r  g  r)",
                     .goals = "O2:5"});
  // The match also sets off `r-`, which clears the g at (3, 0) along the row. All of that is one
  // event, so the box beside it goes from X2 to X1 and no further.
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(Board().boardData->blocks(1, 1), IBlockType::Crunky_HP1);

  // Crushed directly instead of through `Blast`, which would count an event for each call. The two
  // hits share one event, so b above the box survives and falls to (1, 0).
  Board().SlotCrush({.x = 1, .y = 1});
  Board().SlotCrush({.x = 1, .y = 1});
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("- _ - -\n - _ - -\n _ b _ _"));
  EXPECT_EQ(Remaining(Goal::Crunky), 4);
}

TEST(Drink, IsWornByItsOwnColourAndByTwoRainbows) {
  LevelDriver level({.board = R"(O11.1.H1 O11.5.H3 - - - -
                                 r        r        g r @ @)",
                     .goals = "O11:5"});
  // Kept before the first move so that the same drink can be read after both. The red match also
  // runs beneath this one, yet its level has to stay at 3.
  const Ref<SpriteDrink> blue = Board().GetBlock(1, 1).As<SpriteDrink>();
  level.Play({3, 0}, {2, 0});
  EXPECT_FALSE(Board().GetBlock(0, 1));
  EXPECT_EQ(Remaining(Goal::CarbonatedDrink), 4);
  EXPECT_EQ(blue->Level, 3);

  // Two rainbows take one level off whatever the drink's colour, from 3 to 2.
  level.Play({4, 0}, {5, 0});
  EXPECT_EQ(blue->Level, 2);
}

TEST(Numbers, AreFreedInOrderHoweverTheirPiecesGo) {
  LevelDriver level({.board = "O13.1:1 r g r O13.5:2 O13.3:3 O13.4:3", .goals = "O13:9"});
  // Number 1 already shows as a plain r, but it has not been collected, so a hit on number 2 must
  // not open it.
  Blast({4, 0});
  EXPECT_EQ(ReadBoard(), Drawn("r r g r #74 #72 #73"));

  // Matching the r of number 1 opens number 2, which becomes b; both 3s stay shut.
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn("_ _ _ g b #72 #73"));

  // Replacing the b by a bomb, without crushing it, also counts as number 2 going. Both 3s then
  // open together, and the goal has fallen from 9 to 7.
  Board().AddPowerup(4, 0, Powerup::SimpleBomb);
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("_ _ _ g b* y g"));
  EXPECT_EQ(Remaining(Goal::NumberChocolate), 7);
}

TEST(Pocket, TakesEveryCandyThatRollsIn) {
  LevelDriver level({.board = "candy g pocket b candy", .goals = "N0P:2"});
  // The candy rolls on in the direction of the swap, first from the left and then from the right.
  // The pocket itself must survive both, as the final count checks.
  level.Play({0, 0}, {1, 0});
  EXPECT_EQ(Remaining(Goal::PocketCandy), 1);
  level.Play({4, 0}, {3, 0});
  EXPECT_TRUE(LevelDriver::IsWon());
  EXPECT_EQ(CountOf(IBlockType::Pocket), 1);
}

TEST(Yarn, UnravelsFromAButtonAndTakesAFarButtonOnlyWithItsLastThread) {
  LevelDriver level({.board = R"(-  - - Y3
                                 -  - - Y
                                 Y1 Y Y Y2
                                 r  r g r)"});
  // A hit on a thread between buttons does nothing, so all six cells remain.
  Blast({1, 1});
  level.Settle();
  EXPECT_EQ(CountOf(IBlockType::Yarn), 6);

  // The match below reaches the button Y1 at (0, 1) and pulls in the row up to (3, 1). That button
  // loses no level and stays, because the upward thread still hangs on it.
  level.Play({2, 0}, {3, 0});
  EXPECT_EQ(ReadBoard(), Drawn("- - - Y\n - - - Y\n _ _ _ Y\n _ _ _ g"));
  EXPECT_EQ(Board().GetBlock(3, 1).As<Yarn>()->clothButtonLevel, 2);

  // The second hit comes while the first is still being shown.
  Blast({3, 1});
  level.Run(0.7);
  Blast({3, 1});
  level.Settle();
  // Two hits use up the two levels of the button at (3, 1). The one at (3, 3) still has all three,
  // but goes too because its only thread is gone.
  EXPECT_EQ(CountOf(IBlockType::Yarn), 0);
}

TEST(Yarn, ThreadsThatCrossComeOffOneByOne) {
  LevelDriver level({.board = R"(-  Y1 -
                                 -  Y  -
                                 Y1 Y  Y1
                                 -  Y  -
                                 -  Y1 -)"});
  // Both ends of the horizontal thread are hit. Of seven cells only its two buttons go; the
  // crossing at (1, 2) stays, as the vertical thread still runs through it.
  Blast({0, 2});
  Blast({2, 2});
  level.Settle();
  EXPECT_EQ(CountOf(IBlockType::Yarn), 5);

  // One button of the vertical thread is enough to take its remaining five cells.
  Blast({1, 0});
  level.Settle();
  EXPECT_EQ(CountOf(IBlockType::Yarn), 0);
}

TEST(FruitsBox, OpensItsCellWhenItIsRemoved) {
  // The lock keeps r from falling into (0, 0) before the box is put there. The first blast below
  // removes the lock, and from then on only the box holds r up.
  LevelDriver level({.board = "r+L\n _"});
  FruitsBox& box = *Board().GetSlot(0, 0)->AddItem("Obstacle_FruitsBox").Get<FruitsBox>();
  box.PutOn(*Board().GetSlot(0, 0), IBlockType::FruitsBox);
  Blast({0, 1});
  Blast({0, 0});
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("r\n #2"));

  box.RemoveBlock();
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("_\n r"));
}

TEST(FruitsBox, ADraggedBoxOrPieceKnowsItsCell) {
  LevelDriver level({.board = "r _"});
  Entity& box = Board().GetSlot(1, 0)->AddItem("Obstacle_FruitsBox");
  box.Get<FruitsBox>()->PutOn(*Board().GetSlot(1, 0), IBlockType::FruitsBox);
  // One component sits on a piece, one on a box and one on an entity that is neither. The last
  // covers the case without a cell, where `parentSlot` has to stay empty.
  const std::array<Ref<FruitsBoxDragEnable>, 3> dragged{Board().GetChip(0, 0)->entity.Add<FruitsBoxDragEnable>(),
                                                        box.Get<FruitsBoxDragEnable>(),
                                                        Entity::Create("neither").Add<FruitsBoxDragEnable>()};
  level.Step(2);
  for (const auto& each : dragged) each->SetParentSlot();
  EXPECT_EQ(dragged[0]->parentSlot.Get(), Board().GetSlot(0, 0).Get());
  EXPECT_EQ(dragged[1]->parentSlot.Get(), Board().GetSlot(1, 0).Get());
  EXPECT_FALSE(dragged[2]->parentSlot);
}

TEST(DropWalls, MarkTwoCellsOrAreForgottenAndStopNothing) {
  LevelDriver level;
  const std::shared_ptr<MapData> map = Chained({{.board = "r _\n _ -"}});
  MapBoardData& model = map->CurrentMapBoardData();
  // The walls go into the model before it is loaded. `dropWallsH(0, 0)` lies between (0, 0) and
  // (0, 1), which both exist; the other two border on a missing cell, above (0, 1) and at (1, 0),
  // and loading clears them.
  model.dropWallsH(0, 0) = model.dropWallsH(0, 1) = model.dropWallsV(0, 0) = true;
  level.Load(map);
  level.NeverShuffle();
  level.Settle();

  EXPECT_TRUE(Board().GetSlot(0, 1)->IsExistDropWall());
  EXPECT_FALSE(Board().GetSlot(0, 0)->IsExistDropWall()) << "its wall is on the side that pieces come from";
  EXPECT_TRUE(model.dropWallsH(0, 0));
  EXPECT_FALSE(model.dropWallsH(0, 1));
  EXPECT_FALSE(model.dropWallsV(0, 0));
  // The gem started at (0, 1), so it has fallen through the drop wall that was kept.
  EXPECT_TRUE(Board().GetChip(0, 0));
}

TEST(Walls, StopSwapsAndFallsAndStayWhenTheCellsAreLinkedAnew) {
  LevelDriver level({.board = R"(- -    -    -     b
                                 r r    g+WV r     _+TN1)"});
  // Links the cells again before the move, so that the checks apply to the rebuilt links. Without
  // the wall the swap would give r r r g, and without `TN1` b would fall to (4, 0).
  Board().RefreshNearSlots();
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn("- - - - b\n r r g r _"));
}

TEST(Rails, AreListedOncePerRingAndGetPortalsWhereTheyJump) {
  LevelDriver level({.board = R"(RAIL1101 RAIL2101 RAIL0101
                                 RAIL1001 RAIL0002 -)"});
  // The top row is a ring of three cells and the bottom row a ring of two, and each is listed by a
  // single start.
  EXPECT_EQ(Board().listRailStartSlot.size(), 2U);
  EXPECT_EQ(Board().GetSlot(2, 1)->railNextSlot.Get(), Board().GetSlot(0, 1).Get());

  std::vector<BoardPosition> portals;
  for (const Slot* cell : Board().AllSlots()) {
    if (cell->entity.GetInChildren<AnimationRailPortal>()) portals.push_back(cell->Position());
  }
  // Only the step from (2, 1) back to (0, 1) skips a cell, so those two get portals and the ring
  // of neighbours below gets none. The comparison also depends on the order of `AllSlots`.
  EXPECT_EQ(portals, (std::vector<BoardPosition>{{0, 1}, {2, 1}}));
}

}  // namespace
