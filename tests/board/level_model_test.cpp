/*
 * Feeds table rows to MapData, mostly through LevelFrom, and checks what the model makes of them:
 * the values it reads, the text it writes back, or the LevelError that refuses them. Refusals are
 * compared by their message, which names the level, then the field, then the reason. Later tests
 * send whole tables through ReceiveServerGameData and then ReceiveServerMapData, in that order.
 * Others deal the first pieces, and these work on the shared MapData::main.
 */
#include <gmock/gmock.h>

#include "board/level_rows.h"
#include "core/boot/remote_config.h"
#include "playtest/driver/driver.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The test framework builds a new fixture for each test, so no test inherits the Driver of
// another.
class LevelModel : public testing::Test {
 protected:
  /// Makes the board the current one and draws its first pieces.
  static MapBoardData& Deal(const PacketGameMapData& row) {
    // The returned reference points into the model held by MapData::main, and each call replaces
    // that model. Do not keep a board from one call beyond the next.
    MapData::main = std::make_shared<MapData>(LevelFrom({}, row));
    MapBoardData& board = MapData::main->CurrentMapBoardData();
    board.InitForGamePlay();
    board.FirstChipGeneration();
    return board;
  }

  Driver driver;
};

TEST_F(LevelModel, GoalsKeepTheirPlaceAndParametersBelongToTheirMode) {
  const std::string parameters = "ReducingMoveCount:3,KeepShow:2,Prob:50/30";
  const MapData level = LevelFrom({.collect_data = "N1:10,,RB:3", .game_mode = 1, .map_mode = parameters});

  // The empty entry between the two commas keeps its place in the array as Null, but is left out
  // when the goals are written again.
  EXPECT_EQ(level.collectBlocks[0].GetCollectBlockType(), CollectBlockType::NormalRed);
  EXPECT_EQ(level.collectBlocks[1].GetCollectBlockType(), CollectBlockType::Null);
  EXPECT_EQ(level.GetRescueGingerManCount(), 3);
  EXPECT_EQ(level.GetCollectJsonFormat(), "N1:10,RB:3");
  // Prob was given two weights of three; the missing one is filled in with 34 and written out like
  // the others.
  EXPECT_EQ(level.GetParamJsonFormat(), parameters + "/34");
  // The same text in the default mode leaves the count at 3, not the 2 that KeepShow asks for,
  // because that mode does not read the parameter.
  EXPECT_EQ(LevelFrom({.map_mode = parameters}).keepShowBringDownObjectCount, 3);
}

TEST_F(LevelModel, ARefusalNamesTheLevelTheFieldAndTheReason) {
  // The message is a fragment to look for, not the whole text. The level comes last and has a
  // default because most cases only need a damaged board.
  struct Case {
    std::string message;
    PacketGameMapData board;
    PacketGameLevelData level = {};
  };
  // A region may only land on gaps. With (0, 1) taken out of the board, the move 0001:11, one cell
  // from (0, 0) to (0, 1), has room to land.
  const std::string gapAbove = CellsWith({{{0, 1}, "0"}});
  // Each row breaks one rule and leaves the rest in order, so that no other refusal comes first.
  // Some worked out: a 3C region covers one cell on each side of its centre, so 33:3C spans 2 to
  // 4, 55:3C spans 4 to 6, and they share (4, 4); centred on (0, 0) it would reach column -1. In
  // the last rail case (0, 0) and (2, 0) both lead to (1, 0).
  const std::vector<Case> cases{
      {"collect_data: \"J:5\" comes after", {}, {.collect_data = ",,,,J:5"}},
      {"map_mode: \"ReducingMoveCount\" needs", {}, {.map_mode = "ReducingMoveCount"}},
      {"map_mode: the weight -1", {}, {.game_mode = 1, .map_mode = "Prob:-1"}},
      {"map_mode: every weight", {}, {.game_mode = 1, .map_mode = "Prob:0/0/0"}},
      {"map_mode: the digging direction 0 is not", {}, {.game_mode = 9, .map_mode = "Direction:0"}},
      {"map_mode: the digging direction 7 is not", {}, {.game_mode = 9, .map_mode = "Direction:7"}},
      {"map_mode: the digging direction \"x\" is not 1 to 4", {}, {.game_mode = 9, .map_mode = "Direction:x"}},
      {"map_mode: the digging direction \"\" is not", {}, {.game_mode = 9, .map_mode = "Direction:"}},
      {"collect_data: \"N7\" is no goal code", {}, {.collect_data = "N1:10,N7:5"}},
      {"collect_data: \"O2.4\" is no goal code", {}, {.collect_data = "O2.4:5"}},
      {"collect_data: \"\" is no goal code", {}, {.collect_data = ":5"}},
      {"road: \"05\" needs a \":\"", {.road = "05"}},
      {"road: the exit gate at (9, 5) is outside", {.road = "05:95"}},
      {"has 82 cells", {.board_data = CellsWith({}) + ",R"}},
      {"board_data: \"N\" needs a colour", {.board_data = "N"}},
      {"board_data: \"RAIL1\" needs at least 6", {.board_data = "R:RAIL1"}},
      {"board_data: \"O11.2\" is an obstacle code that lacks", {.board_data = "O11.2"}},
      {"board_data: \"O6\" is a pastry bag without", {.board_data = "R:O6"}},
      {"board_data: the numbered block at (0, 0)", {.board_data = "O13.1"}},
      {"board_data: the hidden figure at (0, 0) reaches outside", {.board_data = "R:RB12"}},
      {"board_data: the rail at (0, 0) leads outside", {.board_data = "R:RAIL90"}},
      {"board_data: the rail at (0, 0) is not a closed ring", {.board_data = "R:RAIL10,R"}},
      {"two cells lead to (1, 0)", {.board_data = "R:RAIL10,R:RAIL20,R:RAIL10"}},
      {"moving: \"123\" needs at least 4", {.moving = "123:11"}},
      {"moving: the region \"8888:21\" reaches outside", {.moving = "8888:21"}},
      {"moving: the region \"0010:11\" would land on the cell (1, 0)", {.moving = "0010:11"}},
      {"would land on the cell (0, 1)", {.board_data = gapAbove, .moving = "0001:11"}, {.game_mode = 9}},
      {"\"1101:11\" meets another region at (0, 1)", {.board_data = gapAbove, .moving = "0001:11,1101:11"}},
      {"moving: the region \"0001:01\" has no cells", {.board_data = gapAbove, .moving = "0001:01"}},
      {"rotation: the region \"44:0C\" has no cells", {.rotation = "44:0C"}},
      {"rotation: the region \"00:3C\" reaches outside", {.rotation = "00:3C"}},
      {"rotation: the region \"55:3C\" meets another", {.rotation = "33:3C,55:3C"}},
      {"rotation: the cells of the region \"44:2C\" fall different ways",
       {.board_data = CellsWith({{{4, 4}, "R:DL"}}), .rotation = "44:2C"}},
      {"drop_block_prob: \"1,1,1,1,1,1,1\" has more", {.drop_block_prob = "1,1,1,1,1,1,1"}},
      {"drop_block_prob: the weight -5", {.drop_block_prob = "-5"}},
      {"drop_block_prob: the weight 2000000000", {.drop_block_prob = "2000000000"}},
      {"drop_block_prob: every weight is 0", {.drop_block_prob = "0,0,0,0"}},
      {"drop: \"00=0:0:0:0:0:0:0:0\" lists more", {.board_data = "R:G", .drop = "00=0:0:0:0:0:0:0:0"}},
      {"drop: \"N9-5\" names no piece", {.board_data = "R:GS", .drop = "GS|00=N9-5"}},
      {"drop: the weight 99999", {.board_data = "R:GS", .drop = "GS|00=N1-99999"}},
  };
  // The row is read inside the lambda, since the matcher has to make the call itself to catch what
  // it throws.
  for (const Case& each : cases) {
    EXPECT_THAT([&] { LevelFrom(each.level, each.board); },
                testing::ThrowsMessage<LevelError>(AllOf(testing::StartsWith("level 7, "), HasSubstr(each.message))));
  }
  // The move that digging mode refused above is fine in the default mode, so it is the mode that
  // forbids it and not the region.
  EXPECT_NO_THROW(LevelFrom({}, {.board_data = gapAbove, .moving = "0001:11"}));
  // Weights that are all 0 pass when nothing is drawn from them: the one cell has its colour
  // written and the rest are gaps.
  EXPECT_NO_THROW(LevelFrom({}, {.board_data = CellsWith({{{0, 0}, "N1"}}, "0"), .drop_block_prob = "0,0,0,0"}));
}

// A goal that is read as nothing leaves a level that can only be lost.
TEST_F(LevelModel, AGoalIsACodeAndACountOfOneOrMore) {
  // The second text is the whole reason, compared letter for letter. The count 99999999999 does
  // not fit an int and must still be called too large, not wrapped round into some valid count. In
  // the last row the code is quoted without its spaces.
  const std::pair<std::string, std::string> cases[] = {
      {"N1:x", "\"N1:x\" has a count that is no number"},
      {"N1:", "\"N1:\" has a count that is no number"},
      {"N1:2.5", "\"N1:2.5\" has a count that is not whole"},
      {"N1:0", "\"N1:0\" has a count that is too small: the least is 1"},
      {"N1:-3", "\"N1:-3\" has a count that is too small: the least is 1"},
      {"N1:10000", "\"N1:10000\" has a count that is too large: the most is 9999"},
      {"N1:99999999999", "\"N1:99999999999\" has a count that is too large: the most is 9999"},
      {"N1:20:4", "\"N1:20:4\" should be a goal code and a count, such as \"N1:20\""},
      {"N1", "\"N1\" should be a goal code and a count, such as \"N1:20\""},
      {"junk", "\"junk\" should be a goal code and a count, such as \"N1:20\""},
      {" ", "\" \" should be a goal code and a count, such as \"N1:20\""},
      // Nothing in play counts a bag, a chameleon or a saw that is made.
      {"O6:3", "\"O6\" is a goal that nothing in play counts towards"},
      {"N0R:2", "\"N0R\" is a goal that nothing in play counts towards"},
      {"N0L:1", "\"N0L\" is a goal that nothing in play counts towards"},
      {" N7 :1", "\"N7\" is no goal code"},
  };
  // A sound goal stands in front, so the reason must quote the faulty entry alone and not the
  // whole list.
  for (const auto& [goal, reason] : cases) {
    EXPECT_THAT([&] { LevelFrom({.collect_data = "J:5," + goal}); },
                testing::ThrowsMessage<LevelError>("level 7, collect_data: " + reason))
        << goal;
  }
  // The code is trimmed as the count is.
  EXPECT_EQ(LevelFrom({.collect_data = "N1: 20 ,, J :+5,N2:9999"}).GetCollectJsonFormat(), "N1:20,J:5,N2:9999");
}

// A code beyond the run of its kind would be read as another kind or as none, and a number of the mode that does not
// read would be 0, so that a level might only be lost: each is refused with what is wrong.
TEST_F(LevelModel, ATableIsReadAsWrittenOrRefused) {
  // The refusal is the start of the message after the level, so a case may give only the first
  // part of a long reason.
  struct Case {
    std::string refusal;
    PacketGameMapData board;
    PacketGameLevelData level = {};
  };
  // Codes are tried just outside their run, such as O2.0 and O2.4 for a run from 1 to 3, both
  // alone and behind a piece or another cell, because a code can stand in either place.
  const std::vector<Case> cases{
      {"board_data: \"O2.9\" is no obstacle code: its kind runs from O2.1 to O2.3", {.board_data = "O2.9"}},
      {"board_data: \"O2.0\" is no obstacle code: its kind runs from O2.1 to O2.3", {.board_data = "R,O2.0"}},
      {"board_data: \"O2.4\" is no obstacle code: its kind runs from O2.1 to O2.3", {.board_data = "N1:O2.4"}},
      {"board_data: \"O3.7\" is no obstacle code: its kind runs from O3.1 to O3.6", {.board_data = "O3.7"}},
      {"board_data: \"O13.7\" is no obstacle code: its kind runs from O13.0 to O13.6", {.board_data = "O13.7:1"}},
      {"board_data: \"O8.H4.C1\" is no obstacle code: its kind runs from O8.H1.C1 to O8.H3.C1",
       {.board_data = "O8.H4.C1"}},
      {"board_data: \"O11.1.H0\" is no obstacle code: its kind runs from O11.1.H1 to O11.1.H3",
       {.board_data = "O11.1.H0"}},
      {"board_data: \"O14.3\" is no obstacle code", {.board_data = "O14.3"}},
      {"board_data: \"O99\" is no obstacle code", {.board_data = "R:O99"}},
      {"board_data: \"O11.7.H1\" is no obstacle code", {.board_data = "O11.7.H1"}},
      {"board_data: \"O8.G1\" is no obstacle code", {.board_data = "O8.G1"}},
      {"board_data: \"O2\" is an obstacle code that lacks a number", {.board_data = "O2"}},
      {"board_data: \"N9\" is a gem of no colour: the colours are 1 to 6, and 0 is any", {.board_data = "N9"}},
      {"board_data: \"N7H\" is a gem of no colour", {.board_data = "N7H:O1"}},
      {"map_mode: \"KeepShow:x\" has a value that is no number", {}, {.game_mode = 1, .map_mode = "KeepShow:x"}},
      {"map_mode: \"KeepShow:\" has a value that is no number", {}, {.game_mode = 10, .map_mode = "KeepShow:"}},
      {"map_mode: \"KeepShow:2.5\" has a value that is not whole", {}, {.game_mode = 1, .map_mode = "KeepShow:2.5"}},
      {"map_mode: \"Prob:50/x/20\" has a weight that is no number", {}, {.game_mode = 1, .map_mode = "Prob:50/x/20"}},
      {"map_mode: \"ReducingMoveCount:x\" has a value that is no number", {}, {.map_mode = "ReducingMoveCount:x"}},
      {"map_mode: \"ThrowProb:1/1/99999999999\" has a weight that is too large: the most is 2147483647",
       {},
       {.game_mode = 3, .map_mode = "ThrowProb:1/1/99999999999"}},
  };
  for (const Case& each : cases) {
    EXPECT_THAT([&] { LevelFrom(each.level, each.board); },
                testing::ThrowsMessage<LevelError>(testing::StartsWith("level 7, " + each.refusal)))
        << each.refusal;
  }
  // The ends of each run, a bag on its own, any colour, and the parameters that another mode does not read.
  const std::string ends = "O2.1,O2.3,O3.6,O13.0:1,O13.6:2,O8.B3.T1,O11.6.H3,O6,N0,N6H,R:O6.3.2,R:O1";
  // No game_mode is given, so the unreadable KeepShow and Direction are passed over; in the modes
  // that use them the same values are refused.
  EXPECT_NO_THROW(LevelFrom({.map_mode = "KeepShow:x,Direction:y"}, {.board_data = ends}));
}

TEST_F(LevelModel, ALevelWhoseTutorialDoesNotFitItsBoardIsRefused) {
  // Level 3's lesson swaps (4, 6) with (4, 5) and shows the column above them and the row through (4, 5); level 6's
  // swaps (4, 8) down and then (4, 7); level 11's aims a hammer at (4, 5).
  struct Case {
    int level;
    // Only the cells that differ from what CellsWith fills in by itself.
    std::map<BoardPosition, std::string> cells;
    std::string refusal;  ///< Empty where the level is fine.
    std::string rotation;
    std::string moving;
  };
  // The region 44:5C spans 2 to 6 in both directions and so holds (4, 6). The move 4606:11 takes
  // (4, 6) to (0, 6), which has to be a gap, or the move would be refused for its landing place
  // instead. Level 7 is accepted with a gap and an empty cell in the same column, as no lesson
  // needs them.
  const std::vector<Case> cases{
      {3, {{{4, 6}, "E"}}, "board_data: the tutorial's cell (4, 6) holds no piece"},
      {3, {{{4, 5}, "O4"}}, "board_data: the tutorial's cell (4, 5) holds no piece"},
      {3, {{{4, 6}, "0"}}, "board_data: the tutorial's cell (4, 6) is a gap"},
      {3, {{{4, 3}, "0"}}, "board_data: the tutorial's cell (4, 3) is a gap"},
      {11, {{{4, 5}, "0"}}, "board_data: the tutorial's cell (4, 5) is a gap"},
      {6, {}, "rotation: the region \"44:5C\" turns the tutorial's cell (4, 6)", "44:5C"},
      {6, {{{0, 6}, "0"}}, "moving: the region \"4606:11\" moves the tutorial's cell (4, 6)", "", "4606:11"},
      // A lock holds a piece whatever its code, and a special is a piece.
      {3, {{{4, 6}, "E:O1"}, {{4, 5}, "N0H"}, {{3, 5}, "O4"}}, ""},
      {3, {{{4, 6}, "N2:O1"}, {{4, 3}, "E"}}, ""},
      {11, {{{4, 5}, "O4"}}, ""},
      {7, {{{4, 6}, "0"}, {{4, 5}, "E"}}, ""},
      // Before the first swap no region has moved.
      {3, {{{0, 6}, "0"}}, "", "44:3C", "4606:11"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << "level " << each.level << ", " << CellsWith(each.cells));
    const PacketGameLevelData level{.gid = each.level};
    const PacketGameMapData board{
        .board_data = CellsWith(each.cells), .gid = each.level, .moving = each.moving, .rotation = each.rotation};
    // Built straight from the two rows, since the level's number decides which lesson applies. The
    // lambda refers to both rows, so it must run while they are in scope.
    const auto read = [&] { MapData(level, {&board, 1}); };
    if (each.refusal.empty()) {
      EXPECT_NO_THROW(read());
    } else {
      // The whole message is compared, so a refusal for some other reason does not pass.
      EXPECT_THAT(read, testing::ThrowsMessage<LevelError>(
                            testing::StrEq(fmt::format("level {}, {}", each.level, each.refusal))));
    }
  }
}

TEST_F(LevelModel, DamagedTextIsEitherRefusedOrSafeToDeal) {
  // The row uses many kinds of code at once, so that damage at one position or another reaches
  // many branches of the readers.
  const PacketGameMapData sound{
      .board_data = "N3H:G:DUL:O1:B2,R:GS:RAIL2001,E:RAIL1002,O13.2:3,R:O6.3.1:TN4,O11.2.H3,O8.G1.T1,R:RBN02.1:RB21,0",
      .drop = "00=N1:0:N0W,GS|10=N2-30:N0L-1",
      .drop_block_prob = "1,2,3,0,0,6",
      .map_param = "Tutorial:1,2,1,3",
      .moving = "8180:11",
      .road = "05:85",
      .rotation = "44:3C"};
  // Pointers to members let one loop damage each text field in turn.
  constexpr std::array kFields{&PacketGameMapData::board_data,      &PacketGameMapData::drop,
                               &PacketGameMapData::drop_block_prob, &PacketGameMapData::map_param,
                               &PacketGameMapData::moving,          &PacketGameMapData::road,
                               &PacketGameMapData::rotation};
  // The undamaged row has to work first; otherwise the loop could pass on refusals that have
  // nothing to do with the damage.
  ASSERT_NO_THROW(Deal(sound));

  for (const auto field : kFields) {
    for (std::size_t at = 0; at < (sound.*field).size(); ++at) {
      // Each text replaces a single character: the empty one deletes it, a separator splits an
      // entry in two, and 2147483647 is the largest 32-bit int, to which nothing can be added
      // without overflow.
      for (const char* damage : {"", "9", "-", ",", ":", ".", "2147483647"}) {
        PacketGameMapData row = sound;
        (row.*field).replace(at, 1, damage);
        try {
          // Reading, dealing and writing all run here, so a bad value that slips past the reader
          // still has two chances to show. Only LevelError is caught; any other exception fails
          // the test.
          Deal(row).ToRow(GoalTarget::Score);
        } catch (const LevelError& refusal) {
          EXPECT_FALSE(refusal.reason.empty());
        }
      }
    }
  }
}

TEST_F(LevelModel, ATableLevelWhoseCascadesWouldNotEndIsRefused) {
  // Sends one board through the tables and returns the reason for its refusal, or an empty string
  // if it was accepted. The level row has to be received before the board that belongs to it.
  const auto refusal = [](PacketGameMapData board) {
    // A level without a tutorial, which would otherwise want pieces where these boards have gaps.
    const PacketGameLevelData level{.gid = 7};
    board.gid = 7;
    board.mid = 1;
    MapData::ReceiveServerGameData({&level, 1});
    const auto errors = MapData::ReceiveServerMapData({&board, 1});
    return errors.empty() ? std::string() : errors[0].reason;
  };
  // Two generators over a full board: the one at (0, 8) draws by drop_block_prob, while the
  // special one at (1, 8) can have weights of its own in drop.
  const std::string full = CellsWith({{{0, 8}, "R:G"}, {{1, 8}, "R:GS"}});
  const std::string column = CellsWith({{{0, 2}, "R:G"}, {{0, 1}, "R"}, {{0, 0}, "R"}}, "0");
  std::map<BoardPosition, std::string> topRow;
  for (int x = 0; x < kBoardWidth; ++x) topRow[{x, kBoardHeight - 1}] = "R:G";
  // Along the top row and down the right edge, through 17 cells.
  std::map<BoardPosition, std::string> corner{{{0, 8}, "R:DR:G"}};
  for (int x = 1; x < kBoardWidth - 1; ++x) corner[{x, 8}] = "R:DR";
  // Eight cells along the top, from x = 0 to 7, and nine down the right edge make the 17 of the
  // message.
  for (int y = 0; y < kBoardHeight; ++y) corner[{8, y}] = "R";

  EXPECT_THAT(refusal({.board_data = full, .drop_block_prob = "20,20,1,0"}), HasSubstr("two colours"));
  // N1 and N1B share a colour, so the ten weights together still drop only that one.
  EXPECT_THAT(refusal({.board_data = full, .drop = "GS|18=N1-9:N1B-1"}), HasSubstr("(1, 8) drops little else"));
  EXPECT_THAT(refusal({.board_data = column, .drop_block_prob = "7,0,0,0"}), HasSubstr("one colour"));
  // 8 + 1 of 10 is the 90% of the message. Further down, 6 + 2 of 10 makes 80% and passes.
  EXPECT_THAT(refusal({.board_data = full, .drop_block_prob = "8,1,1,0"}), HasSubstr("90% of two colours"));
  // 13 of 20 is 65% for the first colour. With 12 of 20, or 60%, the same board is accepted below.
  EXPECT_THAT(refusal({.board_data = CellsWith(topRow), .drop_block_prob = "13,3,3,1"}),
              HasSubstr("65% of one colour"));
  EXPECT_THAT(refusal({.board_data = CellsWith(corner, "0"), .drop_block_prob = "1,1,1,0"}),
              HasSubstr("passes 17 cells, and the generators drop 100% of three colours"));
  // A fourth colour of equal weight brings any three down to 75%, and the long corner is accepted.
  EXPECT_EQ(refusal({.board_data = CellsWith(corner, "0"), .drop_block_prob = "1,1,1,1"}), "");
  EXPECT_EQ(refusal({.board_data = full, .drop_block_prob = "6,2,2,0"}), "");
  EXPECT_EQ(refusal({.board_data = CellsWith(topRow), .drop_block_prob = "12,3,3,2"}), "");
  // Two colours are enough for a column of three cells; with a single one it was refused above.
  EXPECT_EQ(refusal({.board_data = column, .drop_block_prob = "1,1,0,0"}), "");
  EXPECT_EQ(refusal({.drop_block_prob = "7,0,0,0"}), "") << "nothing refills this board";
}

TEST_F(LevelModel, OneRefusedLevelLeavesTheOthersPlayable) {
  EXPECT_TRUE(MapData(1).isNewLevel);
  // Level 1 is listed twice, and the first row counts: its 11 moves are kept and not the 99.
  const std::vector<PacketGameLevelData> levels{
      {.gid = 1, .move_count = 11}, {.gid = 1, .move_count = 99}, {.gid = 2}, {.gid = 3}, {.gid = 4}};
  // Level 2 has an unreadable first board and level 3 has none. Level 4 has only a board with mid
  // 2, whose text would be refused too, yet no error is reported for it.
  const std::vector<PacketGameMapData> boards{{.board_data = "N", .gid = 2, .mid = 1},
                                              {.board_data = "N1", .gid = 1, .mid = 1},
                                              {.board_data = "N2", .gid = 1, .mid = 1},
                                              {.board_data = "N3", .gid = 1, .mid = 0},
                                              {.board_data = "N", .gid = 4, .mid = 2}};
  MapData::ReceiveServerGameData(levels);
  const LogCapture log;

  EXPECT_THAT(MapData::ReceiveServerMapData(boards),
              ElementsAre(Field(&LevelError::level, 2), Field(&LevelError::level, 3)));
  EXPECT_TRUE(log.Contains("level 2, board_data"));
  EXPECT_THROW(MapData(2), LevelError);
  EXPECT_EQ(MapData(1).moveCount, 11);
  // Index 2 is N3, the board with mid 0, although it comes last of the three in the list.
  EXPECT_EQ(MapData(1).CurrentMapBoardData().chips(0, 0), 2);
  EXPECT_TRUE(MapData(4).CurrentMapBoardData().isNewMap);
  // A number that is in no table still gives a level, with 30 moves.
  EXPECT_EQ(MapData(999).moveCount, 30);
}

TEST_F(LevelModel, TheRemoteConfigurationGrantsExtraMoves) {
  // Level and extra moves. Pairs such as 50 and 51, or 150 and 151, stand on either side of a
  // step, so a limit that is off by one shows up.
  const std::map<int, int> balance{{1, 0},  {16, 10},  {45, 5},   {50, 10}, {51, 5},
                                   {60, 5}, {101, 10}, {150, 10}, {151, 15}};
  std::vector<PacketGameLevelData> rows;
  for (const auto& [level, extra] : balance) rows.push_back({.gid = level, .move_count = 20});

  for (const auto& [balanced, fiveMore] : {std::pair(true, false), std::pair(true, true), std::pair(false, true)}) {
    // Both switches are set before the rows arrive, because the extra moves are added as the table
    // is received and not when a level is read.
    RemoteConfig::IsNewMatch3Balance = balanced;
    RemoteConfig::AddAllLevels5moves = fiveMore;
    MapData::ReceiveServerGameData(rows);
    for (const auto& [level, extra] : balance) {
      // With both switches on, level 151 gets 20 + 15 + 5 = 40 moves.
      EXPECT_EQ(MapData::dicServerGameData.at(level).move_count, 20 + (balanced ? extra : 0) + (fiveMore ? 5 : 0))
          << level;
    }
  }
}

TEST_F(LevelModel, TheFirstPiecesMakeNoMatch) {
  for (int deal = 0; deal < 20; ++deal) {
    // The two written N1 already form a pair, so the third cell of the row must not draw index 0,
    // although that has the greatest weight, 9 of 20.
    const MapBoardData& board = Deal({.board_data = "N1,N1", .drop_block_prob = "9,1,0,0,5,5"});
    // A cell unpacks as y and then x, the reverse of the order in which chips takes them.
    for (const auto [y, x] : kBoardCells) {
      const auto same = [&](int dx, int dy) {
        // The bounds are tested first, so chips is not asked for a cell beyond the edge.
        return IsInsideBoard(x + dx, y + dy) && board.chips(x + dx, y + dy) == board.chips(x, y);
      };
      ASSERT_THAT(board.chips(x, y), testing::AnyOf(0, 1, 4, 5));
      // Looking right and up is enough: each line of three or square of four has a lowest left
      // cell, and the loop visits it.
      ASSERT_FALSE((same(1, 0) && same(2, 0)) || (same(0, 1) && same(0, 2)) ||
                   (same(1, 0) && same(0, 1) && same(1, 1)));
    }
  }
}

TEST_F(LevelModel, ObstaclesDecideWhetherACellGetsAPiece) {
  const MapBoardData& board =
      Deal({.board_data = "E:O1,N4:O4,N4:O1,O13.3:1,O13.3:2,0,E", .drop_block_prob = "0,0,0,0,0,7"});

  std::vector<int> ids;
  for (int x = 0; x < 9; ++x) ids.push_back(board.chips(x, 0));
  // From the left: a locked E still draws a piece, O4 pushes out the written N4 but O1 keeps it as
  // index 3. O13.3 has a piece with the number 1 and none with 2, then come a gap and an E. The
  // cells beyond the text draw the only weighted colour, 5.
  EXPECT_THAT(ids, ElementsAre(5, -1, 3, 2, -1, -1, -1, 5, 5));
  // When the excluded colour is the only one there is, it is returned all the same.
  EXPECT_EQ(board.GetRandomChipExceptOneColor(5), 5);
}

TEST_F(LevelModel, TheBonusPhaseBringsInAMissingColour) {
  MapBoardData& board =
      Deal({.board_data = "R:GS", .drop = "GS|00=N1-1:N2H-1:N3-1:N4-1:N6-1", .drop_block_prob = "1,1,0,1,1,1"});

  board.AddChipTypeInRandomList();
  board.AddChipTypeInRandomList();

  EXPECT_EQ(board.dropRandomChipColor.size(), 25);
  // The missing third colour holds 20 of the 25 places, and the other five have one each.
  EXPECT_EQ(std::ranges::count(board.dropRandomChipColor, 2), 20);
  // The special generator lacked N5, which comes in with a weight of 30. N2H moves behind the
  // plain colours, so the text does not keep the order in which it was read.
  EXPECT_EQ(board.GetGeneratorSpecialDropJsonFormat(), "GS|00=N1-1:N3-1:N4-1:N5-30:N6-1:N2H-1");
}

TEST_F(LevelModel, TheSecondBoardIsDugIntoFirst) {
  // The first board is the one played on; the second is all O8.H2 and the third all gaps, so the
  // block found tells which board a line came from.
  const std::vector<PacketGameMapData> boards{
      {}, {.board_data = CellsWith({}, "O8.H2")}, {.board_data = CellsWith({}, "0")}};
  for (const int direction : {1, 2, 3, 4}) {
    MapData level({.game_mode = 9, .map_mode = "Direction:" + std::to_string(direction)}, boards);
    level.InitForDiggingMode();
    // Moves the level to a line and reads what the centre cell shows there. The line stays set
    // afterwards, so each call sets its own.
    const auto blockOfLine = [&](int line) {
      level.currentLineDataIndex = line;
      return level.blocksDig[level.TransformXYConsiderCurrentLineDataIndex(4, 4)];
    };
    // Nine lines belong to each board: 1 and 9 are the ends of the second, 10 and 18 those of the
    // third. The result must be the same for all four directions.
    EXPECT_THAT((std::array{blockOfLine(1), blockOfLine(9), blockOfLine(10), blockOfLine(18)}),
                ElementsAre(IBlockType::Digging_HP2, IBlockType::Digging_HP2, IBlockType::DiggingBlank,
                            IBlockType::DiggingBlank))
        << direction;
  }
  EXPECT_THROW(MapData({.game_mode = 9, .map_mode = "Direction:5"}, boards), LevelError);
}

}  // namespace
