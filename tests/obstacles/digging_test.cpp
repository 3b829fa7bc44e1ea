/*
 * Tests rubble that matches wear down, boards that scroll as it is dug away, and the passage from
 * one board to the next. The first tests draw a few cells and read the hits left after a match.
 * The scrolling tests chain full boards made by DigBoard, the second of which supplies the lines
 * that come in, and either start ProcessDigMoveNextLine themselves or let a player dig. AuditBoard
 * answers with an empty string when it finds nothing wrong.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/digging/dig.h"
#include "board/model/map_data.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "playtest/driver/board_audit.h"
#include "playtest/driver/level_player.h"

namespace {

BoardManager& Board() { return *BoardManager::main; }
// Gives 0 once the rubble is gone. A block of another kind has no Dig to read, so ask only about
// cells that hold rubble or nothing.
int HitsLeft(int x, int y) { return Board().GetBlock(x, y) ? Board().GetBlock(x, y).As<Dig>()->level : 0; }

TEST(Rubble, LosesOneHitToEachMatchBesideItHoweverManyOfItsGemsTouchIt) {
  LevelDriver level({.board = R"(r -     -
                                 r O8.H3 -
                                 g r     r
                                 r -     -)"});
  // The swap makes an L of five gems, two of which touch the rubble, one at its left and one
  // below. It still goes only from 3 to 2.
  level.Play({0, 0}, {0, 1});
  EXPECT_EQ(HitsLeft(1, 2), 2);
}

TEST(Rubble, SendsItsFindToTheGoalEvenOnTheLastMove) {
  const std::pair<const char*, const char*> finds[] = {
      {"O8.H1.C1", "O8:1"}, {"O8.G1.T1", "O8.1:1"}, {"O8.S1.T1", "O8.2:1"}, {"O8.B1.T1", "O8.3:1"}};
  LevelDriver level;
  for (const auto& [rubble, goal] : finds) {
    level.Start({.board = fmt::format("{} r r g r", rubble), .goals = goal, .moves = 1});
    // The match that opens the rubble also spends the only move, so the find must count towards
    // the goal before a loss is declared.
    level.Play({4, 0}, {3, 0});
    EXPECT_TRUE(level.IsWon()) << rubble;
  }
}

TEST(Rubble, HiddenMovesSaveTheLastMove) {
  LevelDriver level({.board = "O8.H1.B2 r r g r", .moves = 1});
  level.Play({4, 0}, {3, 0});
  EXPECT_FALSE(level.Game().isGameResult);
  // One move is spent and the rubble gives five: 1 - 1 + 5 = 5.
  EXPECT_EQ(level.Game().MoveCount(), 5);
}

TEST(Rubble, BlastsThirteenCellsOrItsColumn) {
  const std::pair<const char*, std::vector<int>> blasts[] = {{"B1", {2, 1, 1, 2, 2}}, {"B3", {1, 1, 1, 2, 2}}};
  LevelDriver level;
  for (const auto& [hidden, expected] : blasts) {
    level.Start({.board = fmt::format(R"(O8.H2    -     - - -
                                         O8.H2    O8.H2 - - -
                                         O8.H2    -     - - -
                                         O8.H1.{} r     r g r
                                         -        O8.H3 - - -)",
                                      hidden)});
    level.Play({4, 1}, {3, 1});
    // The last has lost a hit to the match, and the blast is part of the same event.
    EXPECT_EQ((std::vector{HitsLeft(0, 4), HitsLeft(0, 3), HitsLeft(0, 2), HitsLeft(1, 3), HitsLeft(1, 0)}), expected);
    EXPECT_EQ(AuditBoard(), "");
  }
}

TEST(Digging, TheGreedyPlayerWinsALevel) {
  LevelDriver level({.board = R"(.        .        .        .        .        .        .
                                 .        .        .        .        .        .        .
                                 .        .        .        .        .        .        .
                                 .        .        .        .        .        .        .
                                 .        .        .        .        .        .        .
                                 O8.H1    O8.H1.B1 O8.H2    O8.H1.C1 O8.H1.B2 O8.H1.B3 O8.H1
                                 O8.H1    O8.H2.C1 O8.H1    O8.G2.T1 O8.H1    O8.H1.C1 O8.H1)",
                     .goals = "O8:3,O8.1:1",
                     .moves = 40,
                     .mode = GoalTarget::Digging,
                     .refill = true,
                     .shuffles = true});
  EXPECT_EQ(LevelPlayer(PlayerKind::Greedy).PlayToEnd(level), LevelPlayer::Result::Win);
}

/// A full board whose word at each cell goes by its line, counted from the edge at which lines come in, and its place
/// along that line.
TextLevel DigBoard(int direction, const std::function<std::string(int line, int along)>& wordAt) {
  std::string drawing;
  for (int y = kBoardHeight - 1; y >= 0; --y) {
    for (int x = 0; x < kBoardWidth; ++x) {
      // One entry for each direction from 1 to 4: the distance of this cell from the bottom, top,
      // left and right edge. The first two directions move rows, so the place along a line is x;
      // for the others it is y.
      const std::array lines{y, kBoardHeight - 1 - y, x, kBoardWidth - 1 - x};
      drawing +=
          wordAt(lines.at(static_cast<std::size_t>(direction - 1)), direction <= MapData::kDigDown ? x : y) + " ";
    }
    drawing += "\n";
  }
  return {.board = drawing, .mode = GoalTarget::Digging, .modeParameters = fmt::format("Direction:{}", direction)};
}

TEST(DigScroll, BringsLinesInUntilTheRubbleStandsFourDeepInEveryDirection) {
  LevelDriver level;
  for (int direction = 1; direction <= 4; ++direction) {
    const TextLevel first = DigBoard(direction, [](int line, int along) {
      return line == 1 && along == 0 ? "O8.H2" : line == 8 ? "X1" : line == 7 ? "?+L" : "X2";
    });
    const TextLevel second = DigBoard(direction, [](int line, int along) {
      return line == 8 ? (along == 4 ? "-" : "O8.H3") : line == 7 ? "@+L" : "O8.H1";
    });
    level.Load(Chained({first, second}));
    level.NeverShuffle();
    level.Settle();
    ASSERT_TRUE(level.Game().CheckDiggingCondition());
    Board().StartRoutine(Board().ProcessDigMoveNextLine());
    level.Run(3);

    const auto blockAt = [&](int line, int along) {
      // The reverse of DigBoard: turns a line and a place along it back into a cell for the
      // current direction.
      const std::array<BoardPosition, 4> cells{{{along, line}, {along, 8 - line}, {line, along}, {8 - line, along}}};
      return Board().boardData->blocks[cells.at(static_cast<std::size_t>(direction - 1))];
    };
    EXPECT_EQ(MapData::main->currentLineDataIndex, 2) << direction;
    EXPECT_EQ(blockAt(3, 0), IBlockType::Digging_HP2) << direction;
    EXPECT_EQ(blockAt(1, 0), IBlockType::Digging_HP3) << direction;
    EXPECT_EQ(blockAt(1, 4), IBlockType::DiggingBlank) << direction;
    EXPECT_EQ(blockAt(0, 8), IBlockType::ChocolateJail) << direction;
    EXPECT_EQ(blockAt(8, 8), IBlockType::Crunky_HP2) << direction;
    EXPECT_EQ(AuditBoard(), "") << direction;
  }
}

TEST(DigScroll, TheLinesThatComeAndGoAreSeenOnlyInsideTheBoard) {
  LevelDriver level;
  const TextLevel rubble = DigBoard(MapData::kDigUp, [](int line, int) { return line < 2 ? "O8.H1" : "."; });
  level.Load(Chained({rubble, rubble}));
  level.NeverShuffle();
  level.Settle();
  ASSERT_TRUE(level.Game().CheckDiggingCondition());

  const double half = BoardManager::slotoffset * Board().slotGroup->WorldScale().x / 2;
  // Starts inside out, so that the first cell sets both corners.
  Rect board{Vec2(std::numeric_limits<double>::max()), Vec2(std::numeric_limits<double>::lowest())};
  for (const Slot* cell : Board().AllSlots()) {
    board = {glm::min(board.min, cell->entity.Position() - half), glm::max(board.max, cell->entity.Position() + half)};
  }
  // A piece's picture may reach a little beyond its cell.
  const Rect allowed{board.min - half / 4, board.max + half / 4};

  Board().StartRoutine(Board().ProcessDigMoveNextLine());
  bool crossed = false;
  std::vector<DrawItem> items;
  for (int frame = 0; frame < 90; ++frame) {
    level.Step();
    CollectDrawItems(items);
    for (const DrawItem& item : items) {
      // What a cell that stands astride the board's edge, or beyond it, shows of itself and its piece.
      const Ref<Slot> cell = item.renderer->entity.GetInParent<Slot>();
      if (!cell || board.Contains(cell->entity.Position())) continue;
      crossed = true;
      const Rect bounds = item.renderer->WorldBounds();
      // Only what remains after clipping counts as seen; without a clip the whole picture does.
      const Rect seen =
          item.clip ? Rect{glm::max(bounds.min, item.clip->min), glm::min(bounds.max, item.clip->max)} : bounds;
      if (seen.max.x <= seen.min.x || seen.max.y <= seen.min.y) continue;
      // kDigUp moves rows, so a line can spill only over the top or bottom edge.
      EXPECT_TRUE(seen.min.y >= allowed.min.y && seen.max.y <= allowed.max.y)
          << item.renderer->entity.name << " in frame " << frame;
    }
  }
  // Keeps the test from passing without a cell ever having been outside the board.
  EXPECT_TRUE(crossed);
  EXPECT_EQ(MapData::main->currentLineDataIndex, 2);
}

TEST(DigScroll, PlayDigsDownToTheLastLineWithTheGeneratorsStayingOnTop) {
  TextLevel first = DigBoard(MapData::kDigUp, [](int line, int) { return line < 4 ? "O8.H1" : "."; });
  first.refill = first.shuffles = true;
  first.goals = "O8:9";
  first.moves = 200;
  // The nine finds lie on the line that comes in last and the goal asks for nine, so a win takes
  // the whole second board.
  const TextLevel second = DigBoard(MapData::kDigUp, [](int line, int) { return line == 0 ? "O8.H1.C1" : "O8.H1"; });
  LevelDriver level;
  level.Start(Chained({first, second}));
  for (LevelPlayer player(PlayerKind::Greedy); !level.Game().isGameResult; level.Settle()) {
    ASSERT_EQ(AuditBoard(), "");
    // Lines move up and out as the board scrolls, yet after each turn the top row alone may have
    // generators.
    for (const Slot* cell : Board().AllSlots()) ASSERT_EQ(cell->generator, cell->y == kBoardHeight - 1);
    ASSERT_TRUE(player.TakeTurn(level));
  }
  EXPECT_TRUE(level.IsWon());
}

TEST(NextBoard, AConnectedRoadLeadsOnToItWithTheGoalsAndMovesCarriedOver) {
  const TextLevel first{.board = "y r+T1 r g r",
                        .goals = "N1:3,N5:3",
                        .mode = GoalTarget::Ferrow,
                        .refill = true,
                        .row = {.drop_block_prob = "0,25,25,0,0,25", .road = "00:40"}};
  const TextLevel second{.board = "b+T1 b g b", .row = {.road = "00:30"}};
  LevelDriver level;
  level.Load(Chained({first, second}));
  level.NeverShuffle();
  level.Settle();
  const Vec2 view = Camera::Main()->entity.Position();
  level.Swipe({4, 0}, {3, 0});
  ASSERT_TRUE(level.RunUntil([] { return Board().oldSlotGroup; }));
  level.Settle();

  EXPECT_EQ(ReadBoard(), Drawn("b b g b"));
  EXPECT_EQ(AuditBoard(), "");
  EXPECT_FALSE(Board().oldSlotGroup);
  EXPECT_EQ(Camera::Main()->entity.Position(), view);
  // The level began with 20 moves and one was spent on the first board.
  EXPECT_EQ(level.Game().MoveCount(), 19);
  // The match on the first board leaves a goal open, so winning with this one shows that the
  // earlier progress was kept.
  level.Play({3, 0}, {2, 0});
  EXPECT_TRUE(level.IsWon());
}

}  // namespace
