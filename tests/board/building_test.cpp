/*
 * Draws small boards as text, has LevelDriver build them, and compares what then stands on the
 * shared BoardManager::main with an expected drawing, position or count. Some tests swap or alter
 * MapData::main and then call StartBoard, which builds the board from it again. The final test
 * writes the shipped levels back to rows and compares the board read from each row with the first
 * one, less what a row cannot carry.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/level_rows.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"

namespace {

using enum BoardOutlineType;

BoardManager& Board() { return *BoardManager::main; }

/// The pieces of the frame along one line of grid corners, from the left.
std::vector<BoardOutlineType> Corners(int y, int count) {
  std::vector<BoardOutlineType> types;
  for (int x = 0; x < count; ++x) types.push_back(Board().GetOutlineType(x, y));
  return types;
}

TEST(Building, AnEvenNumberOfColumnsIsShiftedByHalfACell) {
  LevelDriver level;
  level.Start({.board = "r g b"});
  EXPECT_EQ(Board().GetSlotPosition(0, 0), Vec2(-272, -272));
  level.Start({.board = "- r g"});
  // Only columns 1 and 2 hold cells here, an even number. From -272 to -102 is 170, two and a half
  // cells of 68: two for the column and half a one for the shift.
  EXPECT_EQ(Board().GetSlot(2, 0)->entity.Position(), Vec2(-102, -272));
  EXPECT_EQ(Board().GetSlotPosition(2, 0), Vec2(-102, -272));
}

TEST(Building, ARebuiltBoardHoldsNothingOfTheOldOne) {
  LevelDriver level({.board = "_ _ \n _ _", .refill = true, .row = {.drop = "01=N1:N2,11=N3:N4"}});
  MapData::main = TextLevel{.board = "_ b"}.ToModel();

  // The emptied cell gives the old board something to refill from its scripts just as it is
  // replaced; none of that may show up in the new one.
  Board().GetChip(0, 1)->HideChip(false);
  Board().StartBoard();
  level.Run(1);

  EXPECT_EQ(ReadBoard(), Drawn("_ b"));
  EXPECT_TRUE(LevelDriver::Game().CanIWait());
}

// The tables refuse such codes, but a board can be filled in other ways.
TEST(Building, PiecesThatCannotExistLeaveTheirCellsEmpty) {
  const TextLevel text{.board = "r g r* b", .row = {.map_param = "Tutorial:8,40,8,41"}};
  LevelDriver level(text);
  MapData::main = text.ToModel();
  MapBoardData& board = MapData::main->CurrentMapBoardData();
  board.chips(0, 0) = 7;
  board.chips(1, 0) = 9;
  board.blocks(2, 0) = static_cast<IBlockType>(107);
  Board().StartBoard();
  level.Run(1);

  EXPECT_THAT(ReadBoard(), testing::MatchesRegex("\n_ +_ +#[0-9]+ +b *\n"));
  EXPECT_FALSE(Board().enabledTutorialOutlineEffect);
}

TEST(Outline, FollowsEveryKindOfCorner) {
  const LevelDriver level({.board = R"(-  r+! -  -  r+!
                                       g  b   g+! r+! -
                                       -  y   -  -  -)"});

  EXPECT_THAT(Corners(3, 6), testing::ElementsAre(Null, RoundLT, RoundRT, Null, RoundLT, RoundRT));
  // Three filled cells round a corner give an inner bend (RB, LB), two side by side a straight
  // edge (HT), and two that touch only diagonally the double piece LT_RB.
  EXPECT_THAT(Corners(2, 6), testing::ElementsAre(RoundLT, RB, LB, HT, LT_RB, RoundRB));
  EXPECT_THAT(Corners(1, 6), testing::ElementsAre(RoundLB, RT, LT, HB, RoundRB, Null));
  // The lowest line, not listed above, adds the two corners under y: 4 + 6 + 5 + 2 = 17.
  EXPECT_EQ(Board().BoardOutlineGroup->ChildCount(), 17);
}

TEST(Outline, ARegionIsFramedAlongItsOwnCells) {
  LevelDriver level;
  level.Load({.board = "r - b \n g y r", .row = {.rotation = "11:2C"}});

  // The gap leaves three of the region's cells in an L, whose outline is eight cell sides long and
  // so passes eight corners.
  EXPECT_EQ(Board().boardData->listRotationSlot.at(0).listEffects.size(), 8);
}

TEST(Outline, TheTutorialFrameLastsUntilTheFirstMove) {
  LevelDriver level({.board = "b r y \n r g r", .row = {.map_param = "Tutorial:1,1,1,0"}});
  const std::vector<Ref<Entity>> edges = Board().objTutorialEffects;
  const Ref<Entity> hand = Board().objTutorialGuideCursor;
  ASSERT_EQ(edges.size(), 6);
  EXPECT_TRUE(level.RunUntil([&] { return hand->Position() == Board().GetSlotPosition(1, 1); }));

  level.Play({1, 1}, {1, 0});

  EXPECT_FALSE(hand || edges.front() || Board().enabledTutorialOutlineEffect);
}

/// Takes out of a board what its written text does not carry.
void ForgetUnwritten(MapBoardData& board, GoalTarget goal) {
  for (const BoardPosition cell : kBoardCells) {
    board.param1[cell] = board.param2[cell] = 0;
    const bool keepsColor = MapData::IsColouredChipType(MapData::GetChipTypeFromPower(board.powerUps[cell]));
    if (!keepsColor || !MapData::LeavesRoomForChip(board.blocks[cell])) board.chips[cell] = 0;
    if (!MapData::UsesBringDownCells(goal)) board.bringDownGenerator[cell] = false;
    // A cell that is both generator and goal comes back as a generator only.
    if (!MapData::UsesBringDownCells(goal) || board.bringDownGenerator[cell]) board.bringDownGoal[cell] = false;
    // The exchange runs only on rail cells: it clears the flag there and reports whether it was
    // set, and only then is the image forgotten too.
    if (board.rail[cell] && std::exchange(board.safeObsSlot[cell], false)) board.railImage[cell] = 0;
  }
}

auto Contents(const MapBoardData& b) {
  return std::tie(b.slots, b.chips, b.powerUps, b.blocks, b.inOrder, b.param1, b.param2, b.rockCandyTile, b.jellyTile,
                  b.milkTile, b.yarn, b.clothButton, b.ribbon, b.knot, b.safeObsSlot, b.rescueGinerManSize,
                  b.dropDirection, b.dropLock, b.wallsH, b.wallsV, b.tunnel, b.bringDownGenerator, b.bringDownGoal,
                  b.dicGeneratorDropBlock, b.dicGeneratorSpecialDropBlock, b.rail, b.railImage, b.dicRailNextPosition,
                  b.dropBlockProb, b.gateEnterX, b.gateEnterY, b.gateExitX, b.gateExitY, b.tutorial1X, b.tutorial1Y,
                  b.tutorial2X, b.tutorial2Y);
}

TEST(ShippedLevels, AreAcceptedAndSurviveBeingWrittenAndReadAgain) {
  const LevelDriver game;
  // Without this, an empty table would let the loop below pass without checking a single level.
  ASSERT_GE(MapData::LevelCount(), 10);

  for (const auto& [number, row] : MapData::dicArrayServerMapData) {
    MapData level(number);
    MapBoardData& board = level.CurrentMapBoardData();
    const PacketGameMapData written = board.ToRow(level.target);
    ForgetUnwritten(board, level.target);

    EXPECT_TRUE(Contents(MapBoardData(written)) == Contents(board)) << "level " << number;
    EXPECT_EQ(written.moving + " " + written.rotation, row->moving + " " + row->rotation) << "level " << number;
    EXPECT_EQ(level.GetCollectJsonFormat(), MapData::dicServerGameData.at(number).collect_data);
  }
}

}  // namespace
