// The game's tables, the test boards, the stress boards and the greedy player against the list of kinds. Each failure
// names the place that lacks a kind; tests/tools/test_kinds.py does the same for the places outside C++.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "board/model/map_data_collect_block.h"
#include "board/model/table_text.h"
#include "board/obstacles/block_interface.h"
#include "play/hud/collect_icon_table.h"
#include "playtest/driver/game_driver.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/move_judge.h"
#include "playtest/driver/random_level.h"
#include "scenes/level/templates/goal_icons.h"

namespace {

constexpr const char* kTable = "assets/board/kinds.json";

const nlohmann::json& Kinds() {
  static const nlohmann::json table = nlohmann::json::parse(std::ifstream(KINDS_TABLE));
  return table;
}

/// One run of obstacle kinds that a level can place.
struct KindRun {
  std::string kind;
  int value;
  int count;
  std::string code;  ///< With {} for the place in the run; empty for a kind made from a layer.
  int first;
  std::string word;
  std::string cells;  ///< A board drawn in text that places a member, with {} as in `code`.

  IBlockType Member(int place) const { return static_cast<IBlockType>(value + place); }
  bool Holds(IBlockType block) const { return IsBetween(block, Member(0), Member(count - 1)); }
  std::string CodeOf(int place) const { return fmt::format(fmt::runtime(code), first + place); }
  std::string CellsOf(int place) const { return fmt::format(fmt::runtime(cells), first + place); }
  /// Whether the game reads each member's code. One that it does not read fails
  /// Kinds.TheBlockCodesReadAndWriteEveryPlacedKind, which names the place.
  bool IsRead() const {
    for (int place = 0; place < count && !code.empty(); ++place) {
      try {
        if (MapData::GetBlockTypeFromString(CodeOf(place)) != Member(place)) return false;
      } catch (const std::exception&) {
        return false;
      }
    }
    return true;
  }
  /// A level file's word that has no number or colour in it is a test board's word too.
  bool IsPlainWord() const {
    return std::ranges::all_of(word, [](char letter) { return std::isalpha(letter); });
  }
};

std::vector<KindRun> PlacedRuns() {
  std::vector<KindRun> runs;
  for (const auto& row : Kinds()["obstacles"]) {
    if (!row.contains("code") && !row.contains("layer")) continue;
    const std::string code = row.value("code", "");
    runs.push_back({row["kind"], row["value"], row.value("count", 1), code, row.value("first", 1), row["word"],
                    row.value("cells", code)});
  }
  return runs;
}

/// The runs that a check can put on a board: those whose codes the game reads. A check that puts kinds on a board
/// cannot test one whose codes it does not read, and would blame a place that is not at fault; it leaves the run out
/// and, having checked the others, ends with `SkipUnread`. Kinds.TheBlockCodesReadAndWriteEveryPlacedKind fails for
/// such a run and names the place, so the suite is never green while one is left out.
struct BoardRuns {
  std::vector<KindRun> read;
  std::vector<std::string> unread;
};

BoardRuns RunsOnABoard() {
  BoardRuns runs;
  for (KindRun& run : PlacedRuns()) {
    if (run.IsRead()) {
      runs.read.push_back(std::move(run));
    } else {
      runs.unread.push_back(run.kind);
    }
  }
  return runs;
}

/// Says which runs a check left out. A skip, not a failure: the check that does fail names the place to mend.
void SkipUnread(const BoardRuns& runs) {
  if (runs.unread.empty()) return;
  GTEST_SKIP() << "not checked, since the game does not read their codes yet: "
               << fmt::format("{}", fmt::join(runs.unread, ", "))
               << " (Kinds.TheBlockCodesReadAndWriteEveryPlacedKind names the place)";
}

/// The kinds that a board drawn in text holds, the yarn that the builder makes from its layer included.
std::set<IBlockType> KindsOn(const TextLevel& level) {
  std::set<IBlockType> kinds;
  const std::shared_ptr<MapData> model = level.ToModel();
  for (const auto& board : model->listBoardData) {
    for (const BoardPosition cell : kBoardCells) {
      if (board->blocks[cell] != IBlockType::None) kinds.insert(board->blocks[cell]);
      if (board->yarn[cell]) kinds.insert(IBlockType::Yarn);
    }
  }
  return kinds;
}

TEST(Kinds, TheBlockCodesReadAndWriteEveryPlacedKind) {
  std::set<int> coded;
  for (const KindRun& run : PlacedRuns()) {
    for (int place = 0; place < run.count && !run.code.empty(); ++place) {
      const std::string code = run.CodeOf(place);
      SCOPED_TRACE(fmt::format("kBlockCodes of src/board/model/map_data_codes.cpp, for {} ({})", run.kind, code));
      try {
        EXPECT_EQ(MapData::GetBlockTypeFromString(code), run.Member(place));
      } catch (const std::exception& refusal) {
        ADD_FAILURE() << refusal.what();  // an escaping exception would lose the trace, and with it the place
      }
      EXPECT_EQ(MapData::GetBlockJsonFormat(run.Member(place)), code);
      coded.insert(run.value + place);
    }
    // Just before and after its run a code would name some other kind, or none.
    for (const int place : {-1, run.count}) {
      if (run.code.find("{}") == std::string::npos) continue;
      EXPECT_THROW(MapData::GetBlockTypeFromString(run.CodeOf(place)), table_text::Malformed)
          << "kBlockCodes of src/board/model/map_data_codes.cpp reads " << run.CodeOf(place) << ", beyond the run of "
          << run.kind << " in " << kTable;
    }
  }
  for (const auto& row : Kinds()["obstacles"]) {
    for (int value = row["value"]; value < row["value"].get<int>() + row.value("count", 1); ++value) {
      if (coded.contains(value)) continue;
      EXPECT_EQ(MapData::GetBlockJsonFormat(static_cast<IBlockType>(value)), "")
          << "src/board/model/map_data_codes.cpp has a code for " << row["kind"].get<std::string>() << " + "
          << value - row["value"].get<int>() << " that " << kTable << " lacks";
    }
  }
}

TEST(Kinds, TheKindsOverAPieceAreTheGamesOwn) {
  for (const auto& row : Kinds()["obstacles"]) {
    for (int place = 0; place < row.value("count", 1); ++place) {
      EXPECT_EQ(MapData::IsBlockTypeIncludingChip(static_cast<IBlockType>(row["value"].get<int>() + place)),
                row.value("over_piece", false))
          << "MapData::IsBlockTypeIncludingChip of src/board/model/map_data.h and the over_piece of " << kTable
          << " differ on " << row["kind"].get<std::string>() << " + " << place;
    }
  }
}

TEST(Kinds, TheGoalCodesAndIconsCoverEveryGoal) {
  const GameDriver game;
  const auto icons = looks::MakeCollectIconTable();
  std::set<int> listed;
  for (const auto& row : Kinds()["goals"]) {
    listed.insert(row["value"].get<int>());
    // The goals' counters are an array of CollectBlockType::Max; a goal beyond it throws std::out_of_range in play.
    EXPECT_LT(row["value"].get<int>(), static_cast<int>(CollectBlockType::Max))
        << "CollectBlockType::Max of src/board/model/board_enums.h is not above " << row["kind"].get<std::string>()
        << ": declare the goal's member above Max, which stays last";
    for (const std::string& code : row.value("codes", std::vector<std::string>{})) {
      EXPECT_EQ(MapDataCollectBlock::GetCollectBlockTypeFromString(code), CollectBlockType{row["value"].get<int>()})
          << "the goal codes of src/board/model/map_data_collect_block.cpp do not read " << code << " as "
          << row["kind"].get<std::string>();
      EXPECT_EQ(MapDataCollectBlock::IsCounted(CollectBlockType{row["value"].get<int>()}),
                !row.value("uncounted", false))
          << "the goal codes of src/board/model/map_data_collect_block.cpp and the uncounted of " << kTable
          << " differ on " << row["kind"].get<std::string>();
      if (row.contains("icon")) {
        EXPECT_EQ(icons->GetSprite(code), Sprite(fmt::format("goals/{}", row["icon"].get<std::string>())))
            << "the goal icons of src/scenes/level/templates/goal_icons.cpp do not show goals/"
            << row["icon"].get<std::string>() << " for " << code;
      }
    }
  }
  for (int value = 0; value < static_cast<int>(CollectBlockType::Max); ++value) {
    EXPECT_TRUE(listed.contains(value)) << "CollectBlockType " << value << " has no row in " << kTable;
  }
}

TEST(Kinds, EveryGoalCodeOfTheGameIsListed) {
  std::map<std::string, int> listed;
  for (const auto& row : Kinds()["goals"]) {
    for (const std::string& code : row.value("codes", std::vector<std::string>{})) listed[code] = row["value"];
  }
  for (const auto& [code, goal] : MapDataCollectBlock::AllGoalCodes()) {
    EXPECT_EQ(listed.contains(std::string(code)) ? listed.at(std::string(code)) : -1, static_cast<int>(goal))
        << "the goal codes of src/board/model/map_data_collect_block.cpp read " << code << " as CollectBlockType "
        << static_cast<int>(goal) << ", which " << kTable << " does not list";
  }
}

TEST(Kinds, TheTestBoardsReadEveryPlacedKind) {
  const BoardRuns runs = RunsOnABoard();
  for (const KindRun& run : runs.read) {
    const std::string word = run.IsPlainWord() ? run.word : run.CellsOf(0);
    EXPECT_THAT(KindsOn({.board = word}), testing::Contains(run.Member(0)))
        << "the test boards of tools/playtest/driver/text_board.cpp do not read " << word << " as " << run.kind;
  }
  SkipUnread(runs);
}

TEST(Kinds, TheStressBoardsPlaceEveryPlacedKindAndNoOther) {
  constexpr int kBoards = 300;
  std::set<IBlockType> placed;
  for (int seed = 1; seed <= kBoards; ++seed) placed.merge(KindsOn(RandomLevel(seed)));
  const BoardRuns runs = RunsOnABoard();
  for (const KindRun& run : runs.read) {
    EXPECT_TRUE(std::ranges::any_of(placed, [&](IBlockType block) { return run.Holds(block); }))
        << "none of " << kBoards << " boards of tools/playtest/driver/random_level.cpp places " << run.kind;
  }
  const std::vector<KindRun> all = PlacedRuns();
  for (const IBlockType block : placed) {
    EXPECT_TRUE(std::ranges::any_of(all, [&](const KindRun& run) { return run.Holds(block); }))
        << "a board of tools/playtest/driver/random_level.cpp places IBlockType " << static_cast<int>(block)
        << ", which no run of " << kTable << " holds: in its words, % is a number from 1 to 6 and # one from 1 to 3";
  }
  SkipUnread(runs);
}

TEST(Kinds, TheGreedyPlayerKnowsEveryPlacedKind) {
  for (const KindRun& run : PlacedRuns()) {
    for (int place = 0; place < run.count; ++place) {
      EXPECT_TRUE(MoveJudge::Knows(run.Member(place)))
          << "the greedy player of tools/playtest/driver/move_judge.cpp has no worth for IBlockType "
          << run.value + place << " (" << run.kind << " + " << place << ")";
    }
  }
}

TEST(Kinds, TheGreedyPlayerWantsTheGoalThatCountsAKind) {
  std::map<std::string, int> goals;
  for (const auto& row : Kinds()["goals"]) {
    if (row.contains("goal")) goals[row["goal"]] = row["value"];
  }
  for (const auto& row : Kinds()["obstacles"]) {
    if (!row.contains("goal")) continue;
    for (int place = 0; place < row.value("count", 1); ++place) {
      const auto judged = MoveJudge::GoalOf(static_cast<IBlockType>(row["value"].get<int>() + place));
      if (!judged) continue;  // a kind that the judge counts in a way of its own
      EXPECT_EQ(static_cast<int>(*judged), goals.at(row["goal"]))
          << "the greedy player of tools/playtest/driver/move_judge.cpp takes a hit on "
          << row["kind"].get<std::string>() << " + " << place << " for another goal than " << kTable << "'s "
          << row["goal"].get<std::string>();
    }
  }
}

// A kind without a template or a picture is a failure of the level's start, which fails the test.
TEST(Kinds, EveryPlacedKindStandsOnTheBoardInItsOwnLook) {
  LevelDriver level;
  const BoardRuns runs = RunsOnABoard();
  for (const KindRun& run : runs.read) {
    SCOPED_TRACE(
        fmt::format("{} in src/board/building/block_factory.cpp and src/scenes/level/templates/obstacles/", run.kind));
    for (int place = 0; place < run.count; ++place) {
      const bool digs = run.code.starts_with("O8");
      level.Start({.board = fmt::format("{} r g", run.CellsOf(place)),
                   .mode = digs ? GoalTarget::Digging : GoalTarget::Score,
                   .modeParameters = digs ? "Direction:1" : ""});
      const BlockInterface* block = BoardManager::main->GetBlock(0, 0);
      ASSERT_NE(block, nullptr);
      // A number of no colour takes one when the board is built.
      EXPECT_TRUE(run.Holds(block->blockType)) << static_cast<int>(block->blockType);
    }
  }
  SkipUnread(runs);
}

// A kind with a goal must count itself once it is broken (GameMain::DecreaseCollect, or a piece thrown to the goal
// panel): forgotten, a level of that goal can only be lost, and nothing else fails. Each is hit where it stands by a
// match of each colour in turn until it is gone, then given the hammer.
TEST(Kinds, EveryKindWithAGoalCountsForItWhenBroken) {
  // A flower is reached by the water's road and a number by freeing its pieces in order, not by a hit. Nothing in play
  // counts bags, and the level kit refuses that goal (UNCOUNTED_GOALS of tools/levelkit/checks.py).
  const std::set<std::string> countedApart{"RescueFriend", "NumberChocolate", "PastryBag"};
  std::map<std::string, nlohmann::json> goals;
  for (const auto& row : Kinds()["goals"]) {
    if (row.contains("goal")) goals[row["goal"]] = row;
  }
  LevelDriver level;
  const BoardRuns runs = RunsOnABoard();
  for (const KindRun& run : runs.read) {
    const auto& row =
        *std::ranges::find_if(Kinds()["obstacles"], [&](const auto& each) { return each["kind"] == run.kind; });
    if (!row.contains("goal") || countedApart.contains(run.kind)) continue;
    const nlohmann::json& goal = goals.at(row["goal"]);
    const bool digs = run.code.starts_with("O8");
    level.Start({.board = fmt::format("{} r g", run.CellsOf(0)),
                 .goals = fmt::format("{}:1", goal["codes"][0].get<std::string>()),
                 .mode = digs ? GoalTarget::Digging : GoalTarget::Score,
                 .modeParameters = digs ? "Direction:1" : ""});
    constexpr int kMostHits = 4 * kColorCount;
    for (int hit = 0; hit < kMostHits && BoardManager::main->GetBlock(0, 0); ++hit) {
      LevelDriver::Game().EventCounter();
      BoardManager::main->SlotCrush({.x = 0, .y = 0, .fromCrushId = hit % kColorCount});
    }
    if (BlockInterface* block = BoardManager::main->GetBlock(0, 0)) block->CrushByBooster(Match3::BoosterType::Hammer);
    level.Settle();
    EXPECT_EQ(LevelDriver::Game().countOfEachTargetCountPreValue[CollectBlockType{goal["value"].get<int>()}], 0)
        << "the class " << row["class"].get<std::string>() << " (src/board/obstacles/) breaks " << run.kind
        << " without counting it for the goal " << row["goal"].get<std::string>()
        << ": it calls no GameMain::DecreaseCollect(CollectBlockType::" << goal["kind"].get<std::string>() << ")";
  }
  SkipUnread(runs);
}

}  // namespace
