/*
 * Checks how the text of a level's row becomes a board and how a board is written back. The
 * reading tests give a few cells or regions as text and look at the layers they fill, with
 * malformed parts mixed in to show what is ignored. The writing tests compare texts, both where
 * the way back is exact and where something is lost. The editing tests change a board and read the
 * result as text.
 */
#include <gmock/gmock.h>

#include "board/level_rows.h"
#include "board/model/table_text.h"

namespace {

using testing::ElementsAre;

// The rest of the board is left out of the text, so the code stands at (0, 0).
MapBoardData Cell(const std::string& code) { return MapBoardData({.board_data = code}); }

TEST(BoardText, ListsTheBottomRowFirstAndLeavesTheRestRandom) {
  // A row has nine cells, so the tenth code, N6B, lands at (0, 1). The empty ninth code still
  // counts as a cell.
  const MapBoardData board({.board_data = "0:WH,00,E,N3,N0H,N-1,N3X,O4,,N6B", .drop_block_prob = "1,x"});

  // A cell that starts with 0 is a hole, and its WH is ignored; "00" is a cell of the board.
  EXPECT_FALSE(board.slots(0, 0) || board.wallsH(0, 0));
  EXPECT_TRUE(board.slots(1, 0) && board.slots(8, 0) && board.slots(8, 8));
  std::vector<int> codes;
  for (int x = 1; x <= 6; ++x) codes.push_back(board.chips(x, 0));
  // From "00", E, N3, N0H, N-1 and N3X: E is -1, the colour -1 reads as 0, and the unknown X
  // leaves a plain piece of colour 3.
  EXPECT_THAT(codes, ElementsAre(0, -1, 3, 0, 0, 3));
  EXPECT_EQ(board.powerUps(4, 0), Powerup::ColorHBomb);
  EXPECT_EQ(board.powerUps(6, 0), Powerup::None);
  EXPECT_EQ(board.blocks(7, 0), IBlockType::Crow);
  EXPECT_EQ(board.powerUps(0, 1), Powerup::SimpleBomb);
  // The "x" reads as 0, and the four places that the text does not reach keep 25, 25, 0 and 0.
  EXPECT_THAT(board.dropBlockProb, ElementsAre(1, 0, 25, 25, 0, 0));
}

TEST(BoardText, ReadsEveryLayerOfACell) {
  // One cell carries all the codes, so a code that disturbs another's layer shows up. The unknown
  // "huh" at the end must not make the reading fail.
  const MapBoardData board = Cell("N2:DRL:RB24:B2:J:MK:BDS:BDE:RAIL2105:SAFE:TN3:RBN04.2:YARN.3:WH:WV:O6.3.2:G:GS:huh");
  const BoardPosition cell(0, 0);

  EXPECT_EQ(board.dropDirection[cell], DropDirection::Right);
  EXPECT_EQ(board.rescueGinerManSize[cell], RescueGingerManSize::Size2x4);
  // RAIL2105 is read as the next cell (2, 1) and the image 05.
  EXPECT_EQ(board.dicRailNextPosition.at(cell), BoardPosition(2, 1));
  EXPECT_EQ(board.blocks[cell], IBlockType::PastryBag);
  EXPECT_THAT((std::array{board.rockCandyTile[cell], board.railImage[cell], board.tunnel[cell], board.ribbon[cell],
                          board.knot[cell], board.clothButton[cell], board.param1[cell], board.param2[cell]}),
              ElementsAre(2, 5, 3, 4, 2, 3, 3, 2));
  EXPECT_THAT((std::array{board.dropLock[cell], board.jellyTile[cell], board.milkTile[cell], board.rail[cell],
                          board.bringDownGenerator[cell], board.bringDownGoal[cell], board.safeObsSlot[cell],
                          board.yarn[cell], board.wallsH[cell], board.wallsV[cell]}),
              testing::Each(true));
  // G and GS stand on the same cell and make one entry each.
  EXPECT_EQ(board.dicGeneratorDropBlock.size() + board.dicGeneratorSpecialDropBlock.size(), 2);

  // The L locks only behind another letter, even an unknown one such as X; in DL it does not.
  EXPECT_TRUE(Cell("R:DXL").dropLock[cell]);
  EXPECT_FALSE(Cell("R:DL").dropLock[cell]);
  EXPECT_EQ(Cell("R:RB23").rescueGinerManSize[cell], RescueGingerManSize::Null);
  // The bare number behind O13.2 is the cell's place in the order.
  EXPECT_EQ(Cell("O13.2:3").inOrder[cell], 3);
}

TEST(BoardText, ObstacleCodesGoBothWays) {
  using enum IBlockType;
  // In the O8 codes the number behind H, G or S is the kind's HP. G and S also choose the
  // treasure: G1.T1 is HP1 with G1, S3.T1 is HP3 with G2.
  const std::map<std::string, IBlockType> kinds{
      {"O1", ChocolateJail},
      {"O2.3", Crunky_HP3},
      {"O3.6", CandyFactory_6},
      {"O8.H2", Digging_HP2},
      {"O8.H1.C1", Digging_HP1_Collect},
      {"O8.H3.B2", Digging_HP3_Bomb2},
      {"O8.G1.T1", Digging_HP1_Treasure_G1},
      {"O8.S3.T1", Digging_HP3_Treasure_G2},
      {"O10", MilkCarton},
      {"O11.2.H3", SpriteDrink_2_HP3},
      {"O13.0", NumberChocolate},
  };
  for (const auto& [code, kind] : kinds) EXPECT_EQ(MapData::GetBlockTypeFromString(code), kind) << code;
  // The kinds' codes count from O1, so that this one stays unknown whatever is added.
  EXPECT_THROW(MapData::GetBlockTypeFromString("O0"), table_text::Malformed);

  // Which kinds have a code is Kinds.TheBlockCodesReadAndWriteEveryPlacedKind's to say, from the list of kinds; here
  // every code that is written reads back, up to far beyond the last kind.
  constexpr int kBeyondEveryKind = 256;
  for (IBlockType kind = None; static_cast<int>(kind) < kBeyondEveryKind; kind = kind + 1) {
    const std::string code = MapData::GetBlockJsonFormat(kind);
    if (!code.empty()) EXPECT_EQ(MapData::GetBlockTypeFromString(code), kind) << code;
  }
}

TEST(BoardText, DropListsBelongToDeclaredGenerators) {
  const MapBoardData board({.board_data = "R:G,R:GS,R", .drop = "00=N1:0:N0W,GS|10=N2-30:N5B-2,20=N1,GS|00=N1-5,x"});

  const auto& script = board.dicGeneratorDropBlock.at({0, 0}).dropBlocks;
  EXPECT_EQ(script[0], (MapDataDropBlock{ChipType::SimpleChip, 1}));
  EXPECT_TRUE(script[1].IsRandomValue());
  EXPECT_EQ(script[2].chipType, ChipType::RainbowBomb);
  // The text has a list for this cell, 20=N1, but its code is a plain R without a generator, so
  // the list is dropped.
  EXPECT_FALSE(board.HasGenerator({2, 0}));

  const auto& mix = board.dicGeneratorSpecialDropBlock.at({1, 0});
  // The numbers behind the dashes are weights laid end to end: N2-30 covers 0 to 29, N5B-2 covers
  // 30 and 31, and 32 is past the end.
  EXPECT_EQ(mix.EntryAt(29)->chipColor, 2);
  EXPECT_EQ(mix.EntryAt(30)->chipType, ChipType::SimpleBomb);
  EXPECT_EQ(mix.EntryAt(32), nullptr);
}

TEST(BoardText, RegionsAreTriggeredWhereTheyStand) {
  MapBoardData board({.moving = "1757:32", .rotation = "44:3C,44:2R,44:4R"});
  const auto triggers = [](auto& region, int x, int y) {
    // Starts a new turn for every probe, so that a hit by an earlier one does not carry over.
    region.TurnStartGamePlay();
    region.CheckTriggerCrushSlot(x, y);
    return region.IsTriggerOnGamePlay();
  };

  // 1757:32 is three wide and two high and moves from (1, 7) to (5, 7). It reaches down from its
  // corner, so it covers x 1 to 3 and y 6 to 7 at first.
  auto& moving = board.listMovingSlot.at(0);
  EXPECT_TRUE(triggers(moving, 3, 6));
  EXPECT_FALSE(triggers(moving, 3, 5) || triggers(moving, 5, 7));
  // From here on the region covers x 5 to 7, so the cell that triggered it before no longer does.
  moving.MoveEndGamePlay();
  EXPECT_TRUE(triggers(moving, 7, 6) && !triggers(moving, 3, 6));

  // The lowest and highest coordinate for the sizes 3, 2 and 4 around (4, 4). An even size reaches
  // one cell further down than up: size 4 covers 2 to 5.
  const std::array<std::pair<int, int>, 3> spans{{{3, 5}, {3, 4}, {2, 5}}};
  for (std::size_t i = 0; i < spans.size(); ++i) {
    auto& square = board.listRotationSlot.at(i);
    const auto [low, high] = spans[i];
    EXPECT_TRUE(triggers(square, low, low) && triggers(square, high, high)) << i;
    EXPECT_FALSE(triggers(square, low - 1, low) || triggers(square, high, high + 1)) << i;
  }
}

TEST(BoardText, WritesWhatItRead) {
  // The texts are compared as they stand, so the codes in a cell have to be in the order in which
  // the writer puts them, and the six drop values are all given.
  const PacketGameMapData row{
      .board_data = CellsWith({{{0, 0}, "0"},
                               {{1, 0}, "N3H:G:DUL:O1:RB12:B2:J:MK:BDS:RAIL2005:TN4:RBN02.1:YARN.2:WH:WV"},
                               {{2, 0}, "N0W:GS:DDL:BDE:SAFE"},
                               {{3, 0}, "O13.2:3:DL"},
                               {{4, 0}, "E"}}),
      .drop = "10=N1:0:N0W:0:0:0:E,GS|20=N2-30:N0L-1",
      .drop_block_prob = "1,2,3,0,0,6",
      .map_param = "Tutorial:1,2,3,4",
      .moving = "1757:32,0010:11",
      .road = "05:-1-1",
      .rotation = "44:3C,77:2R",
  };
  // The goal matters: with Score the writer leaves BDS out, as R:BDS shows in the test below.
  const PacketGameMapData written = MapBoardData(row).ToRow(GoalTarget::BringDown);

  for (const auto field : {&PacketGameMapData::board_data, &PacketGameMapData::drop, &PacketGameMapData::map_param,
                           &PacketGameMapData::drop_block_prob, &PacketGameMapData::moving, &PacketGameMapData::road,
                           &PacketGameMapData::rotation}) {
    EXPECT_EQ(written.*field, row.*field);
  }
}

TEST(BoardText, WritingLosesWhatTheTableCannotSay) {
  // A rainbow bomb loses its colour, and O6 loses its two parameters and the piece it stands on.
  const std::map<std::string, std::string> written{
      {"N4W", "N0W"}, {"N2:O6.3.2", "O6"}, {"R:BDS", "R"}, {"R:RAIL10:SAFE", "R:RAIL10SAFE"}};
  for (const auto& [code, text] : written) EXPECT_EQ(Cell(code).GetSlotInfoJsonFormat(0, 0, GoalTarget::Score), text);
}

TEST(BoardEditing, APieceReplacesAnObstacleUnlessItLiesOverPieces) {
  // O4 gives way to the new piece, while O1 stays over its own. The rainbow bomb is written with
  // colour 0 whatever colour is passed, and CrossBomb leaves the cell as it was.
  MapBoardData board({.board_data = "O4,N1:O1,N2H,N2H"});
  board.SetChip(0, 0, ChipType::VBomb, 3);
  board.SetChip(1, 0, ChipType::RainbowBomb, 3);
  board.SetChip(2, 0, ChipType::Empty, 3);
  board.SetChip(3, 0, ChipType::CrossBomb, 3);

  EXPECT_THAT(board.GetBoardJsonFormat(GoalTarget::Score), testing::StartsWith("N3V,N0W:O1,E,N2H,R,"));
}

TEST(BoardEditing, RegionsAreFoundByTheirCoordinates) {
  MapBoardData board({.moving = "1757:32,2233:11,2244:11", .rotation = "44:3C"});
  // A region already stands at (4, 4), so this adds nothing and the text keeps 3C; the one at (7,
  // 7) is new.
  board.AddRotationSlot(true, 4, 4, 2, false);
  board.AddRotationSlot(true, 7, 7, 2, false);
  EXPECT_EQ(board.GetRotaitonJsonFormat(), "44:3C,77:2R");

  board.RemoveRotationSlot(4, 4);
  board.RemoveMovingSlot(1, 7);
  EXPECT_EQ(board.GetRotaitonJsonFormat() + " " + board.GetMovingJsonFormat(), "77:2R 2233:11,2244:11");
  // Both regions that are left start at (2, 2), so the coordinates do not single one out.
  EXPECT_THROW(board.RemoveMovingSlot(2, 2), std::logic_error);
}

}  // namespace
