/*
 * Plays random boards crowded with special pieces and checks that nothing is still running, stuck
 * or unmatched once they settle. The generator has a fixed seed and is shared by all boards, so
 * every run builds the same boards in the same order.
 */
#include <gtest/gtest.h>

#include "engine/audio/sounds.h"
#include "pieces/blast_range.h"
#include "playtest/driver/level_player.h"

namespace {

constexpr int kBoards = 12;

std::string CrowdedBoard(Generator& random) {
  constexpr std::array kWords{"?*", "?-", "?|", "@", "candy", "candy", "?~", "-", "plan"};
  const int crowding = random.Range(2, 6);
  std::string board;
  for (int cell = 0; cell < kBoardCellCount; ++cell) {
    // True unless the draw is 0, so a crowding of 2 makes about half the cells special and 5 about
    // a fifth.
    const bool plain = random.Range(0, crowding) != 0;
    board += plain ? "." : kWords.at(static_cast<std::size_t>(random.Range(0, static_cast<int>(kWords.size()))));
    board += (cell + 1) % kBoardWidth == 0 ? '\n' : ' ';
  }
  return board;
}

TEST(ChainReactions, ABoardFullOfSpecialsAlwaysComesToACleanRest) {
  LevelDriver level;
  Generator random(7);
  for (int i = 0; i < kBoards; ++i) {
    const std::string board = CrowdedBoard(random);
    SCOPED_TRACE(board);
    level.Start({.board = board, .refill = true, .shuffles = true, .row = {.drop_block_prob = "25,25,25,25,25,0"}});
    LevelPlayer player(PlayerKind::Random);
    for (int turn = 0; turn < 4 && !level.Game().isGameResult; ++turn) {
      player.TakeTurn(level);
      level.Settle();
    }
    // A level that has ended is not checked for leftovers.
    if (level.Game().isGameResult) continue;
    // Gives effects that outlast the last turn time to finish before the checks.
    level.Run(3);
    level.Settle();
    EXPECT_EQ(BlastRange::Leftovers(), "");
    EXPECT_TRUE(level.Game().FindSolutions().empty());
    EXPECT_EQ(Sounds::LoopCount(), 0);
  }
}

}  // namespace
