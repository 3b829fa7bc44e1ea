/*
 * Draws boards whose cells can name their own fall direction, lets the pieces run until they rest
 * or a set time has passed, and compares the result with a second drawing. Drawings list the top
 * row first while y counts from the bottom, so Cell(0, 0) is the lowest cell on the left. The last
 * tests check what generators drop.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/board_manager.h"
#include "board/cells/slot_teleport.h"
#include "board/cells/wall.h"
#include "board/model/map_data.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"

namespace {

Slot& Cell(int x, int y) { return *BoardManager::main->GetSlot(x, y); }

void Remove(int x, int y) { Cell(x, y).GetChip()->HideChip(false); }

TEST(Gravity, PiecesComeToRest) {
  // Each pair is the board before and after. An arrow after + turns the cell's fall: in the fifth
  // pair the piece runs right through two cells and then drops into the row below.
  const std::pair<const char*, const char*> boards[] = {
      {"r \n g \n _ \n _", "_ \n _ \n r \n g"},
      {"_+^ \n r+^ \n g+^", "r \n g \n _"},
      {"r+> g+> _+> _+>", "_ _ r g"},
      {"_+< _+< r+< g+<", "r g _ _"},
      {"r+> _+> _ \n - - _", "_ _ _ \n - - r"},
      // Round a corner, under a gap, and in the other fall directions.
      {"r - \n g _", "_ - \n g r"},
      {"- r \n _ g+! \n _ b", "- _ \n _ g \n r b"},
      {"- _+> \n r+> g+>", "- r \n _ g"},
      {"_+^ g+^ \n - r+^", "r g \n - _"},
      // A piece that can fall straight in comes before one that would slide.
      {"- b \n r _ \n g _", "- _ \n r _ \n g b"},
      // The lock forbids sliding, not falling.
      {"r+! - \n g _", "r - \n g _"},
      {"r+! \n _", "_ \n r"},
  };
  LevelDriver level;
  for (const auto& [before, after] : boards) {
    level.Start({.board = before});
    EXPECT_EQ(ReadBoard(), Drawn(after)) << before;
  }
}

TEST(Gravity, APieceWithTwoWaysTakesEither) {
  LevelDriver level;
  std::set<std::string> outcomes;
  for (int attempt = 0; attempt < 12; ++attempt) {
    level.Start({.board = "- r - \n _ g _"});
    outcomes.insert(ReadBoard());
  }
  // Were both ways equally likely, twelve tries would miss one of them about once in 2048 runs.
  EXPECT_THAT(outcomes, testing::UnorderedElementsAre(Drawn("- _ - \n r g _"), Drawn("- _ - \n _ g r")));
}

TEST(Gravity, PiecesInARingOfCellsComeToRestToo) {
  LevelDriver level;
  for (const char* ring : {"r \n _+^", "r+> g \n _+^ b+<", "r _+^ \n g+! _+^"}) {
    level.Load({.board = ring});
    EXPECT_TRUE(level.TrySettle()) << ring;
  }
}

TEST(Gravity, TheWalkUpstreamEndsInARingThatItDidNotStartIn) {
  // The upper four cells feed each other in a ring. The link set below makes the walk enter it
  // from (1, 0), outside the ring, so a walk that only watched for its own start would never end.
  const LevelDriver level({.board = "_+> _ \n _+^ _+< \n - _"});
  // Cells feed one neighbour each, so only links that have gone stale can lead out of a ring.
  Cell(1, 0).nearSlot[Side::Top] = Cell(1, 2);

  EXPECT_TRUE(Cell(1, 0).GetChipShadow());
}

TEST(Gravity, APausedCellTakesNoPieceUntilItsLatestPauseEnds) {
  LevelDriver level({.board = "r \n g"});
  Cell(0, 0).PauseGravity(2);
  Remove(0, 0);
  level.Run(1);
  Cell(0, 0).PauseGravity(2);
  // By now 2.9 seconds have passed: the first pause ended at 2, but the second, begun at 1, lasts
  // until 3.
  level.Run(1.9);
  EXPECT_EQ(ReadBoard(), Drawn("r \n _"));

  Cell(0, 0).PauseGravity();
  level.Run(5);
  EXPECT_EQ(ReadBoard(), Drawn("r \n _"));

  Cell(0, 0).ResumeGravity();
  level.Run(1);
  EXPECT_EQ(ReadBoard(), Drawn("_ \n r"));
}

TEST(Gravity, AWallStopsFallsAndSlidesIntoTheCellBelowIt) {
  LevelDriver level({.board = "r g b \n y p y"});
  Wall& wall = Entity::Create("wall").Add<Wall>();
  wall.h = true;
  wall.x = 1;
  wall.Initialize();

  // Three pieces could enter this gap, g from straight above and r and b from the sides; the wall
  // stops all of them.
  Remove(1, 0);
  level.Settle();

  EXPECT_EQ(ReadBoard(), Drawn("r g b \n y _ y"));
}

TEST(Gravity, APortalCarriesPiecesToItsTargetInOrder) {
  const auto model = TextLevel{.board = "r - _ \n g - _ \n b - _"}.ToModel();
  model->CurrentMapBoardData().teleport(0, 0) = 27;
  ASSERT_EQ(SlotTeleport::ConvertIDtoPosition(27), BoardPosition(2, 2));
  LevelDriver level;

  level.Start(model);
  level.Run(3);

  EXPECT_EQ(ReadBoard(), Drawn("_ - r \n _ - g \n _ - b"));
  EXPECT_EQ(model->CurrentMapBoardData().chips(0, 0), MapBoardData::kNoChip);
  EXPECT_EQ(model->CurrentMapBoardData().chips(2, 0), 4);
}

TEST(Generators, DropTheirScriptAndThenColoursFromTheBag) {
  const LevelDriver level({.board = "_+G+> _+> _+> _+> _+> _+> _+> _+> _+>",
                           .row = {.drop = "00=N1:N3H:N0W:0:N0L:N5B:N2V", .drop_block_prob = "0,0,0,1,0,0"}});

  // The generator feeds from the left, so the script reads from the right: N1 is r, N3H is y-, the
  // entry 0 draws g from the bag, and after N2V the bag fills the last two cells.
  EXPECT_EQ(ReadBoard(), Drawn("g g o| b* candy g @ y- r"));
}

TEST(Generators, ASpecialOneDropsByItsWeights) {
  LevelDriver level(
      {.board = "_+GS _+GS _+GS", .row = {.drop = "GS|00=N5B-3:N1-0,GS|10=N0R-1", .drop_block_prob = "0,0,0,1,0,0"}});
  EXPECT_EQ(ReadBoard(), Drawn("b* g g"));

  LevelDriver::Game().isGameResult = true;
  Remove(0, 0);
  level.Step(2);
  EXPECT_EQ(ReadBoard(), Drawn("g g g"));
}

TEST(Generators, KeepOnlySoManyBlueprintsOnTheBoard) {
  const LevelDriver level({.board = "_+G+in \n _ \n _ \n _",
                           .goals = "N0D:5",
                           .mode = GoalTarget::BringDown,
                           .modeParameters = "KeepShow:2",
                           .row = {.drop = "03=N1:N2"}});

  // Two blueprints come first, and the script then starts with r and o. The goal wants five, but
  // KeepShow lets only two stand at a time.
  EXPECT_EQ(ReadBoard(), Drawn("o \n r \n plan \n plan"));
}

}  // namespace
