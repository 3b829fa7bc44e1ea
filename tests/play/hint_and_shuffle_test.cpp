/*
 * Covers what happens when the player waits or has no move: the search for moves, the hint, the
 * automatic shuffle and the shuffle booster. Boards are drawn so that the number of possible moves
 * is known beforehand. The shuffle tests then let time run and look at the board, the moves left
 * and whether the level goes on.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "engine/ui/text.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"

namespace {

using testing::ElementsAre;

// No single swap on this board makes a match, though its 20 gems, six of them red, can be dealt so
// that one does.
constexpr const char* kDeadlock = "r g b y r\n b y r g b\n r g b y r\n b y r g b";

std::vector<BoardPosition> SwollenCells() {
  std::vector<BoardPosition> cells;
  for (const Slot* cell : BoardManager::main->AllSlots()) {
    // A piece wider than 1.25 counts as wobbling from a hint.
    if (cell->GetChip() && cell->GetChip()->entity.LocalScale().x > 1.25) cells.push_back(cell->Position());
  }
  return cells;
}

TEST(MoveSearch, FindsOnlySwapsThatThePlayerCanMake) {
  // A locked piece cannot be swapped but can still be matched, so r+L counts as a partner on the
  // left yet not as the piece to move. Two specials side by side, or a rainbow beside a gem, are a
  // move without any match.
  const std::pair<const char*, std::size_t> cases[] = {
      {"r r g r", 1}, {"r r g+WV r", 0}, {"r r g r+L", 0},  {"r+L r g r", 1},
      {"r* g| b", 1}, {"@ g b", 1},      {"y y plan y", 1},
  };
  LevelDriver level;
  for (const auto& [board, count] : cases) {
    level.Start({.board = board});
    const std::string before = ReadBoard();
    EXPECT_EQ(level.Game().FindMoves().size(), count) << board;
    // The search must leave the board as it found it.
    EXPECT_EQ(ReadBoard(), before);
  }
}

TEST(Hint, AfterFourIdleSecondsTheRainbowMoveWobbles) {
  LevelDriver level({.board = R"(- - b - - - - - g
                                 b b y b b - g g r
                                 - - - - - - - - -
                                 - - r - - - - - -
                                 r r y r - - - - -)"});
  level.Play({7, 3}, {8, 3});  // Goes back, and the wait begins anew.
  EXPECT_FALSE(level.RunUntil([] { return !SwollenCells().empty(); }, 3.7));
  level.Run(0.7);
  // Moving (2, 4) down joins five blues, which beats the four reds below and the three greens on
  // the right. ElementsAre also checks the order, so this relies on AllSlots() running through the
  // columns from left to right.
  EXPECT_THAT(SwollenCells(), ElementsAre(BoardPosition(0, 3), BoardPosition(1, 3), BoardPosition(2, 4),
                                          BoardPosition(3, 3), BoardPosition(4, 3)));
}

TEST(Shuffle, ABoardWithoutAMoveIsDealtAnewForFree) {
  LevelDriver level({.board = kDeadlock, .shuffles = true});
  GameMain& game = level.Game();
  ASSERT_TRUE(level.RunUntil([&] { return game.shuffleOccurredCount == 1; }, 5));
  const std::string dealt = ReadBoard();
  level.Run(3);

  // The three seconds since the deal show that no second shuffle followed.
  EXPECT_EQ(ReadBoard(), dealt);
  EXPECT_EQ(std::ranges::count(dealt, 'r'), 6);
  EXPECT_FALSE(game.FindMoves().empty());
  EXPECT_EQ(game.MoveCount(), 20);
}

TEST(Shuffle, ACombinationOrACandyIsMoveEnough) {
  LevelDriver level;
  for (const char* board : {"@ @ -", "candy r -"}) {
    level.Start({.board = board, .shuffles = true});
    level.Run(4);
    EXPECT_TRUE(level.Game().isPlaying) << board;
  }
}

TEST(Shuffle, WithoutAnyArrangementTheLevelIsLostAndNoMovesAreSold) {
  // Four different colours can never give three alike, so dealing anew cannot help.
  LevelDriver level({.board = "r g b y", .shuffles = true});
  // The gems are there so that a missing offer cannot be put down to an empty purse.
  level.Record().gemCount = 100;
  ASSERT_TRUE(level.WaitForPopup(PopupType::PopupGameLose));
  EXPECT_EQ(level.Game().failReason, GameFailResultReason::ShuffleLimit);
  level.Run(1);
  EXPECT_EQ(Driver::FindNamed("PopupGameLose/main/ribbon/title").at(0)->Get<Text>()->GetText(), "No matches left!");
  for (const char* offer : {"continue_ad", "continue_gems", "bundle/buy"}) {
    EXPECT_FALSE(level.TapNamed(offer, 0.1)) << offer;
  }

  ASSERT_TRUE(level.TapNamed("PopupGameLose/main/retry"));
  ASSERT_TRUE(level.WaitForPopup(PopupType::PopupGameStart));
  EXPECT_EQ(level.Record().gemCount, 100);
  EXPECT_EQ(level.Record().stamina.count, 4);
}

TEST(Shuffle, ComesAlsoWhenTheLastMoveFallsAwayAfterTheTurn) {
  // The only move left is green's, until its locked partner is freed and drops.
  LevelDriver level({.board = R"(g+L g y g
                                 _   - - -)",
                     .shuffles = true});
  level.Run(1);
  // Frees the green at (0, 1) without crushing it, and it drops to (0, 0). The row keeps only g y
  // g, where no swap gives three in line.
  BoardManager::main->SlotCrush({.x = 0, .y = 1, .includeCrushChip = false});
  EXPECT_TRUE(level.RunUntil([&] { return !level.Game().isPlaying; }, 4));
}

TEST(Shuffle, TheBoosterLeavesTheLevelPlayableWithOrWithoutAnArrangement) {
  LevelDriver level;
  for (const char* board : {kDeadlock, "@ r g b"}) {
    level.Start({.board = board});
    const RoutineHandle shuffle = level.Game().StartRoutine(level.Game().ShuffleBooster());
    // Waits for the routine itself, since the moves should be counted only when the shuffle is
    // over.
    level.RunUntil([&] { return !shuffle.IsRunning(); });
    level.Settle();
    EXPECT_FALSE(level.Game().FindMoves().empty());
  }

  level.Start({.board = "r g b y"});
  level.Game().StartRoutine(level.Game().ShuffleBooster());
  level.Run(0.5);
  level.Settle();
  // Where no arrangement exists, the pieces must end up just as they were.
  EXPECT_EQ(ReadBoard(), Drawn("r g b y"));
}

}  // namespace
