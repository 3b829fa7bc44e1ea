/*
 * Checks the path of a rolling candy: where it starts, what it crushes and where it stops. A
 * `BlastRange` pins the pieces, and its drawings mark each one at the cell where it began,
 * whatever a swap did to it. One test uses a plain `LevelDriver` instead, because it is about
 * pieces that fall.
 */
#include <gtest/gtest.h>

#include "pieces/blast_range.h"

namespace {

TEST(Candy, ASwipedCandyRollsACellAtATimeUpToAGap) {
  BlastRange range({.board = ". candy . . . - .", .moves = 20});
  range.Combine({1, 0}, {2, 0});
  EXPECT_EQ(range.Order(), Drawn(". 0 1 2 3 - ."));
  // Two cells in 0.4 s, so the roll takes 0.2 s for each. The piece beyond the gap at x = 5 stays.
  EXPECT_NEAR(range.SecondsBetween({2, 0}, {4, 0}), 0.4, Time::kStep);
  EXPECT_EQ(range.Game().MoveCount(), 19);
}

TEST(Candy, APocketTakesTheRoll) {
  BlastRange range({.board = "candy . _ ."});
  const NotingBlock& pocket = NotingBlock::Put({2, 0}, IBlockType::Pocket);
  range.Combine({0, 0}, {1, 0});
  EXPECT_EQ(range.Gone(), Drawn("x x . ."));
  // The pocket learns of the candy through `GoalIn` with the direction of the roll, not through a
  // crush, and the piece behind it is spared.
  EXPECT_EQ(pocket.rolledIn, Side::Right);
  EXPECT_EQ(pocket.hits, 0);
}

TEST(Candy, ACandyThatIsHitRollsAcrossTheBlast) {
  BlastRange range({.board = ". . .\n . candy .\n . . ."});
  range.Fire({1, 1}, Chip::kNoColor, Side::Right);
  const std::string gone = range.Gone();
  // A hit to the right makes it roll up or down, and either way is accepted.
  EXPECT_TRUE(gone == Drawn(". x .\n . x .\n . . .") || gone == Drawn(". . .\n . x .\n . x .")) << gone;
}

TEST(Candy, ADiagonalHitEndsItWhereItIs) {
  BlastRange range({.board = ". .\n candy ."});
  range.Fire({0, 0}, Chip::kNoColor, Side::TopRight);
  EXPECT_EQ(range.Gone(), Drawn(". .\n x ."));
}

TEST(Candy, RollingAgainstTheFallKeepsItsTrackOpenToTheEnd) {
  LevelDriver level({.board = "g\n y\n b\n r\n candy", .refill = true});
  level.Swipe({0, 0}, {0, 1});
  level.Run(0.7);
  // r and b are crushed, but g and y must hang above three empty cells while the candy still rolls
  // up towards them.
  EXPECT_EQ(ReadBoard(), Drawn("g\n y\n _\n _\n _"));
  level.Settle();
  EXPECT_EQ(ReadBoard().find('_'), std::string::npos);
}

TEST(Candy, ARollThatMeetsAFreeCandyGoesOnThreeCellsWide) {
  BlastRange range({.board = R"(.     . .       . .     . . . .
                                .     . .       . .     . . . .
                                candy . candy   . candy . . . .
                                .     . .       . .     . . . .)"});
  // The jail lies on the candy at (2, 1), so that one is not free and the roll passes it. The
  // next, at (4, 1), starts the wide roll; its three by three cells reach back to x = 3.
  NotingBlock::Put({2, 1}, IBlockType::ChocolateJail);
  range.Combine({0, 1}, {1, 1});
  EXPECT_EQ(range.Gone(), Drawn(R"(. . . . . . . . .
                                   . . . x x x x x x
                                   x x . x x x x x x
                                   . . . x x x x x x)"));
}

TEST(Candy, ALargeCandyThatHangsOverTheEdgeCrushesOnlyWhereItIs) {
  BlastRange range({.board = ". . .\n candy candy .\n . . ."});
  range.Combine({1, 1}, {0, 1});
  // The large candy is centred on x = 0, so its left third lies off the board and only columns 0
  // and 1 are hit.
  EXPECT_EQ(range.Order(), Drawn("1 1 .\n 0 0 .\n 1 1 ."));
}

TEST(Candy, ACarriedSpecialGoesOffWhereTheRollEnds) {
  // The roll ends at x = 4, before the gap. There `r-` clears both its row, even across the gap,
  // and its column; `r*` clears a diamond of radius 2; `@` takes the seven blue gems.
  const std::pair<const char*, const char*> cases[] = {
      {"r-", R"(. . . . x . .
                . . . . x . .
                x x x x x - x)"},
      {"r*", R"(. . . . x . .
                . . . x x x .
                . x x x x - x)"},
      {"@", R"(x . x . x . x
               . x . x . x .
               . x x x x - .)"},
  };
  for (const auto& [special, gone] : cases) {
    BlastRange range({.board = fmt::format(R"(b .     b  . b . b
                                              . b     .  b . b .
                                              . candy {} . . - .)",
                                           special)});
    range.Combine({1, 0}, {2, 0});
    EXPECT_EQ(range.Gone(), Drawn(gone)) << special;
  }
}

TEST(Candy, ACarriedSpecialGoesOffEvenWhenThereIsNowhereToRoll) {
  BlastRange range({.board = ". . .\n r| candy ."});
  range.Combine({1, 0}, {0, 0});
  // The candy is already at the edge, so the special fires from (0, 0), again along both row and
  // column.
  EXPECT_EQ(range.Gone(), Drawn("x . .\n x x x"));
}

}  // namespace
