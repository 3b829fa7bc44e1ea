/*
 * Checks what happens when two special pieces are swapped together: which cells go, in what order
 * and after what delay, what the move costs and what is left afterwards. Most tests build a
 * `BlastRange`, let `Combine` swap and watch, and compare its drawings, in which a piece is marked
 * at its starting cell. Tests that need falling or matching pieces, or that stop a mix halfway,
 * use a plain `LevelDriver`.
 */
#include <gtest/gtest.h>

#include "core/util/game_pools.h"
#include "pieces/blast_range.h"
#include "pieces/mixes/rainbow_mixes.h"
#include "pieces/spawn/spawn_string_block.h"

namespace {

// Slightly more than two frames, so that a difference of exactly two is not rejected by rounding.
constexpr double kFrames2 = 2.1 * Time::kStep;

// Six by six, with `moved` on (1, 2) and `met` on (2, 2).
std::string BoardWith(std::string_view moved, std::string_view met) {
  // Three blue and two red gems stand apart from the pair. A `BlastRange` fills the dots with
  // other colours, so whatever a rainbow takes by colour stands out.
  return fmt::format(R"(b .  .  . . r
                        . .  .  . . .
                        . .  .  . b .
                        . {} {} . . .
                        . .  .  . . .
                        r .  .  . . b)",
                     moved, met);
}

struct Pattern {
  const char* moved;
  const char* met;
  double firstWait;  ///< From the merge until (3, 2) goes.
  // Drawn as by `BlastRange::Order`: numbers rank the frames, and the two merged pieces are 0.
  const char* order;
};

// clang-format off
constexpr Pattern kPatterns[] = {
    {"r*", "b*", 0.5, R"(. . . . . .
                         1 1 1 1 1 .
                         1 1 1 1 1 .
                         1 0 0 1 1 .
                         1 1 1 1 1 .
                         1 1 1 1 1 .)"},
    {"r-", "b-", 0.15, R"(. . 3 . . .
                          . . 2 . . .
                          . . 1 . . .
                          2 0 0 1 2 3
                          . . 1 . . .
                          . . 2 . . .)"},
    {"r*", "b-", 0.35, R"(. . . . . .
                          . . . . . .
                          3 2 1 2 3 4
                          3 0 0 2 3 4
                          3 2 1 2 3 4
                          . . . . . .)"},
    {"r|", "b*", 0.3, R"(. 4 4 4 . .
                         . 3 3 3 . .
                         . 2 2 2 . .
                         . 0 0 1 . .
                         . 2 2 2 . .
                         . 3 3 3 . .)"},
    {"@", "@", 2.62, R"(4 4 3 4 4 5
                        3 3 2 3 3 4
                        3 2 1 2 3 4
                        2 0 0 1 2 3
                        3 2 1 2 3 4
                        3 3 2 3 3 4)"},
};
// clang-format on

TEST(Mixes, EachPairOfBombsClearsItsPatternInOrderForOneMove) {
  for (const Pattern& pattern : kPatterns) {
    SCOPED_TRACE(fmt::format("{} onto {}", pattern.moved, pattern.met));
    BlastRange range({.board = BoardWith(pattern.moved, pattern.met), .moves = 20});
    // The blast is centred on the cell of the piece that was met. Two `*` bombs, for example,
    // clear five by five cells around (2, 2), which leaves out column 5 and row 5.
    range.Combine({1, 2}, {2, 2});
    EXPECT_EQ(range.Order(), Drawn(pattern.order));
    EXPECT_NEAR(range.SecondsBetween({2, 2}, {3, 2}), pattern.firstWait, kFrames2);
    EXPECT_EQ(range.Game().MoveCount(), 19);
  }
}

TEST(Mixes, OtherPairsSwapBack) {
  for (const auto& [moved, met] : {std::pair{"r*", "b"}, {"r-", "b"}, {"@", "plan"}}) {
    BlastRange range({.board = fmt::format("{} {}", moved, met), .moves = 20});
    // With two cells there is no match to be made either, so the swap is undone and all 20 moves
    // remain.
    range.Combine({0, 0}, {1, 0});
    EXPECT_EQ(ReadBoard(), Drawn(fmt::format("{} {}", moved, met)));
    EXPECT_EQ(range.Game().MoveCount(), 20);
  }
}

TEST(Mixes, ARainbowTakesItsPartnersColourWhicheverWasMoved) {
  for (const auto& [moved, met] : {std::pair{"@", "b"}, {"b", "@"}}) {
    BlastRange range({.board = BoardWith(moved, met)});
    range.Combine({1, 2}, {2, 2});
    // Both orders must give the same result: the merged pair and the three other blue gems.
    EXPECT_EQ(range.Gone(), Drawn(R"(x . . . . .
                                     . . . . . .
                                     . . . . x .
                                     . x x . . .
                                     . . . . . .
                                     . . . . . x)"));
  }
}

TEST(Mixes, ARainbowMakesBombsOfTheColourAndFiresThoseAlreadyThereFirst) {
  // The blue gem at (8, 3) becomes a bomb like `b*`, and `r*` at (8, 0) goes off with it although
  // its colour differs. `p-` is another kind of bomb and stays. The empty rows keep the two blasts
  // apart.
  BlastRange range({.board = R"(. . . . . . . . b
                                - - - - - - - - -
                                - - - - - - - - -
                                @ b* . . p- . . . r*)"});
  range.Combine({0, 0}, {1, 0});
  EXPECT_EQ(range.Gone(), Drawn(R"(. . . . . . x x x
                                   - - - - - - - - -
                                   - - - - - - - - -
                                   x x . . . . x x x)"));
  // Each cell is next to one of the bombs: the bomb that was already there fires 0.1 s before the
  // one just made.
  EXPECT_NEAR(range.SecondsBetween({7, 0}, {7, 3}), 0.1, kFrames2);
}

TEST(Mixes, TheCandyPacksWaveEmptiesTheFactories) {
  BlastRange range({.board = "_ . . _"});
  const NotingBlock& factory = NotingBlock::Put({3, 0}, IBlockType::CandyFactory_1);
  // The effect is spawned and started by hand, so only this wave runs and no swap is needed. It
  // enters the board after the constructor has noted the pieces, hence the dot at (0, 0).
  const auto wave =
      SpawnStringBlock::Spawn(SpawnStringBlockType::RainbowRainbowMixEffect)->Get<RainbowRainbowMixEffect>();
  BoardManager::main->GetSlot(0, 0)->SetChip(wave);
  wave->StartRoutine(wave->BoosterKingCandyEffect());
  range.Watch();
  EXPECT_EQ(range.Order(), Drawn(". 0 1 ."));
  // The wave reaches the factory in the last cell and makes it give out candy exactly once.
  EXPECT_EQ(factory.spews, 1);
}

TEST(Mixes, PaintUnderEitherPiecePaintsTheWholeBlast) {
  BlastRange range({.board = ". . . .\n . r- b| ."});
  // Only the cell the moved piece leaves is painted, while the blast is centred on (2, 0). The
  // paint must still spread over that whole row and column.
  range.StartPaint({{1, 0}});
  range.Combine({1, 0}, {2, 0});
  EXPECT_EQ(range.Paint(), Drawn(". . P .\n P P P P"));
}

TEST(Mixes, NothingFallsUntilTheLastOfTwoRainbowsHasEnded) {
  BlastRange range({.board = "@ r @ b p b p b p"});
  BoardManager::main->GetChip(0, 0)->DestroyChip(0);
  BoardManager::main->GetChip(2, 0)->DestroyChip(4);
  // Waits until the first rainbow has left its cell while the second is still at work. If the
  // first released the lock on its own, pieces would drop into the second one's blast.
  ASSERT_TRUE(range.RunUntil([] { return !BoardManager::main->GetChip(0, 0); }));
  EXPECT_TRUE(range.Game().isLockDrop);
  range.Watch();
  EXPECT_FALSE(range.Game().isLockDrop);
}

TEST(Mixes, TheUnseenEffectDoesNotMatchWithGemsOfItsColour) {
  // The merge takes place at (0, 1), directly below two red gems. If the effect counted as a red
  // piece there, the three would match and `ComboCount` would rise.
  LevelDriver level({.board = "r\n r\n b-\n r*"});
  level.Swipe({0, 0}, {0, 1});
  level.Run(0.45);
  EXPECT_EQ(level.Game().ComboCount, 0);
}

// Other rules replace whatever is in a cell, and leaving a board takes everything back.
TEST(Mixes, NoneLeavesAnythingBehindWhenItIsTakenBackHalfway) {
  constexpr std::array kSpecials{"r*", "b-", "@", "candy"};
  LevelDriver level;
  for (std::size_t a = 0; a < kSpecials.size(); ++a) {
    // Starting at a skips mirrored pairs: four kinds give ten pairs, each cut off at four
    // different times.
    for (std::size_t b = a; b < kSpecials.size(); ++b) {
      for (const double seconds : {0.3, 0.9, 1.5, 20.0}) {
        SCOPED_TRACE(fmt::format("{} onto {}, after {} s", kSpecials[a], kSpecials[b], seconds));
        level.Start({.board = BoardWith(kSpecials[a], kSpecials[b])});
        level.Swipe({1, 2}, {2, 2});
        // Stops early once a move has been spent and its turn is over. The short limits cut the
        // mix off midway, while 20 s is meant to let it finish.
        level.RunUntil([] { return GameMain::main->isTurnResultEnd && GameMain::main->MoveCount() < 20; }, seconds);
        for (const Ref<Entity>& object : GamePools::PoolGameBlocks().Spawned()) {
          // Takes back only the mix effects, which stand in for both merged pieces; ordinary
          // pieces stay on the board.
          if (object->Get<BombMixEffect>()) SpawnPool::Despawn(*object);
        }
        level.Settle();
        // Lets whatever the removed effect had already started run out before looking for
        // leftovers and looping sounds.
        level.Run(3.5);
        EXPECT_EQ(BlastRange::Leftovers(), "");
        EXPECT_EQ(Sounds::LoopCount(), 0);
      }
    }
  }
}

}  // namespace
