/*
 * Plays small drawn levels to pin down how moving regions, rotating squares and rails shift the
 * cells and pieces of a board. In a drawing the bottom line is y = 0 and x runs from 0 at the
 * left. A test starts a level, which may already shift a region, then makes swaps inside or
 * outside it and compares `ReadBoard` with the expected drawing. Many also expect `AuditBoard` to
 * report nothing, which covers faults that a drawing would not show.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/cells/wall.h"
#include "board/model/map_data.h"
#include "playtest/driver/board_audit.h"
#include "playtest/driver/level_driver.h"

namespace {

BoardManager& Board() { return *BoardManager::main; }

TEST(MovingRegion, MovesAtTheStartAndAfterEachTurnThatCrushesInIt) {
  // `0222:41` names a strip four wide and one high that goes from (0, 2) to (2, 2) and later back.
  // The empty row 1 keeps matches in row 0 out of it.
  LevelDriver level({.board = R"(r r g r - -
                                 - - - - - -
                                 b b y b - -)",
                     .row = {.moving = "0222:41"}});
  EXPECT_EQ(ReadBoard(), Drawn(R"(- - r r g r
                                  - - - - - -
                                  b b y b - -)"));
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn(R"(- - r r g r
                                  - - - - - -
                                  _ _ _ y - -)"));
  // Swapping g and r lines up three reds inside the strip. The remaining g goes back with it from
  // x = 5 to x = 3, and columns 4 and 5 no longer hold cells, so the drawing is four wide.
  level.Play({5, 2}, {4, 2});
  EXPECT_EQ(ReadBoard(), Drawn(R"(_ _ _ g
                                  - - - -
                                  _ _ _ y)"));
  EXPECT_EQ(AuditBoard(), "");
}

TEST(MovingRegion, OverlapsItsOwnStartInEveryDirection) {
  LevelDriver level;
  for (const BoardPosition step : {BoardPosition(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {0, 0}}) {
    // The first pair of digits is the top left corner of the region: step (1, 0) gives `1222:22`,
    // which takes the square from columns 1-2 to columns 2-3. Column 2 is then both source and
    // target, and no cell may be lost or doubled there.
    level.Start(
        {.board = "- r g\n - b y\n - - -", .row = {.moving = fmt::format("12{}{}:22", 1 + step.x, 2 + step.y)}});
    EXPECT_EQ(Board().AllSlots().size(), 4U);
    // Checks the top left and bottom right corners of the square at its new place.
    EXPECT_TRUE(Board().GetChip(1 + step.x, 2 + step.y) && Board().GetChip(2 + step.x, 1 + step.y));
    EXPECT_EQ(AuditBoard(), "");
  }
}

TEST(MovingRegion, TakesItsGeneratorAlongAndFeedsWhatItArrivesOver) {
  // The generator's cell arrives above two empty cells, so r drops to the bottom first and the two
  // supplied gems settle on top of it.
  LevelDriver level({.board = R"(r+G -
                                 -   _
                                 -   _)",
                     .row = {.drop = "02=N4:N5", .moving = "0212:11"}});
  EXPECT_EQ(ReadBoard(), Drawn("- b\n - g\n - r"));
}

TEST(RotatingSquare, TurnsAQuarterEitherWay) {
  // With size 3, `11` is the centre of the square; with size 2 it is the top right corner, so only
  // columns 0-1 of rows 0-1 turn. For `11:3C` the left column, read upwards, becomes the top row:
  // o X1 r.
  const std::tuple<const char*, const char*> cases[] = {
      {"11:3C", "o  X1 r\n b  p  g\n y  r  b"},
      {"11:3R", "b  r  y\n g  p  b\n r  X1 o"},
      {"11:2C", "r  g  b\n o  X1 r\n b  p  y"},
  };
  LevelDriver level;
  for (const auto& [rotation, turned] : cases) {
    level.Start({.board = "r g b\n X1 p r\n o b y", .row = {.rotation = rotation}});
    EXPECT_EQ(ReadBoard(), Drawn(turned)) << rotation;
    EXPECT_EQ(AuditBoard(), "") << rotation;
  }
}

TEST(RotatingSquare, TurnsAgainOnlyAfterACrushInIt) {
  // The turn at the start already makes the square X3 X2 over X1 r, which puts an r at (1, 1)
  // beside the one at (2, 1).
  LevelDriver level({.board = R"(y  y  b y
                                 -  -  - -
                                 X1 X3 - -
                                 r  X2 r g
                                 -  -  - r)",
                     .row = {.rotation = "12:2R"}});
  level.Play({3, 4}, {2, 4});
  EXPECT_EQ(Board().boardData->blocks(0, 2), IBlockType::Crunky_HP3);
  // The r raised to (3, 1) completes a match that includes (1, 1), inside the square. X3 is only
  // diagonal to that cell, so it keeps its three levels and turns from (0, 2) to (0, 1).
  level.Play({3, 0}, {3, 1});
  EXPECT_EQ(Board().boardData->blocks(0, 1), IBlockType::Crunky_HP3);
}

TEST(RotatingSquare, LeavesGeneratorsAndWallsAtTheirPositions) {
  LevelDriver level({.board = "r+G g\n _+WV b", .row = {.drop = "01=N3:N2", .rotation = "11:2C"}});
  // The red gem has fallen and a yellow one has come before the turn.
  EXPECT_EQ(ReadBoard(), Drawn("r y\n b g"));
  for (const Slot* cell : Board().AllSlots()) EXPECT_EQ(cell->generator, cell->Position() == BoardPosition(0, 1));
  // The missing link to the right shows that the wall still blocks there; the distance check below
  // shows that its entity also stayed on that border.
  EXPECT_FALSE((*Board().GetSlot(0, 0))[Side::Right]);
  const Vec2 border = (Board().GetSlotPosition(0, 0) + Board().GetSlotPosition(1, 0)) / 2.0;
  EXPECT_LT(glm::distance(Board().listWall.front()->entity.Position(), border), 0.01);
}

TEST(Regions, OnlyPulseAtTheStartWhenAskedTo) {
  LevelDriver level;
  GameMain::onFirstAction = true;
  // Either region would show if it moved: b would stand in column 4, or the four gems at the left
  // would have turned.
  level.Start({.board = "r g - b -\n y o - - -", .row = {.moving = "3141:11", .rotation = "11:2C"}});
  level.Run(1);
  EXPECT_EQ(ReadBoard(), Drawn("r g - b\n y o - -"));
  EXPECT_EQ(AuditBoard(), "");
}

TEST(Rail, CarriesPiecesAndObstaclesOnByOneAfterEachMoveButNotAtTheStart) {
  // The digits after `RAIL` begin with the next cell, so (3, 2) leads back to (0, 2). The lock
  // travels with its gem, and the empty cell is carried on like the others.
  LevelDriver level({.board = R"(r+RAIL1201 X2+RAIL2201 _+RAIL3201 g+L+RAIL0201
                                 -          -           -          -
                                 b          b           y          b)"});
  EXPECT_EQ(ReadBoard(), Drawn("r X2 _ g+L\n - - - -\n b b y b"));
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn("g+L r X2 _\n - - - -\n _ _ _ y"));
  EXPECT_EQ(AuditBoard(), "");
}

TEST(Rail, ABlueprintCarriedOverAnExitStaysWhileItIsLockedUp) {
  LevelDriver level({.board = R"(plan+L+RAIL1201 _+out+RAIL2201 _+RAIL3201 g+RAIL0201
                                 -               -              -          -
                                 b               b              y          b)",
                     .goals = "N0D:1",
                     .mode = GoalTarget::BringDown});
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn("g plan+L _ _\n - - - -\n _ _ _ y"));
}

TEST(Rail, AMatchThatItMakesIsResolved) {
  // The two rail cells point at each other, so one step swaps g and r and lines up three reds. g
  // staying at x = 3 shows that the crush does not set off another step.
  LevelDriver level({.board = R"(r r g+RAIL3201 r+RAIL2202
                                 - - -          -
                                 b b y          b)"});
  level.Play({3, 0}, {2, 0});
  EXPECT_EQ(ReadBoard(), Drawn("_ _ _ g\n - - - -\n _ _ _ y"));
}

}  // namespace
