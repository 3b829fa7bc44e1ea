/*
 * Checks whole levels from three sides: a board at rest must not touch the heap, a run must follow
 * from its seed alone, and the greedy player must pick the expected move. The first check replaces
 * the global allocation functions of the test program, so its counter sees the engine's
 * allocations as well as the test's.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "playtest/driver/level_player.h"

#if !__has_feature(address_sanitizer)
namespace {
std::size_t allocations = 0;
}

// The default array form calls this one, so arrays are counted too; over-aligned allocations go
// past the counter. The memory comes from malloc, which is why both delete forms below hand it to
// free.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

TEST(WholeLevel, ARestingBoardAllocatesNothing) {
  LevelDriver level;
  level.Start(7);
  level.Run(15);  // Past the hint.
  // Read only now, so that starting the level and showing the hint do not count. Nothing but the
  // run may stand between the two readings.
  const std::size_t before = allocations;
  level.Run(3);
  EXPECT_EQ(allocations, before);
}
#endif

namespace {

std::uint64_t HashAfterSomeMoves(DriverOptions options) {
  LevelDriver level(std::move(options));
  level.Start(7);
  // The player is given no seed here, so the driver's options are all that differs between two
  // runs.
  LevelPlayer player(PlayerKind::Random);
  for (int move = 0; move < 5; ++move) EXPECT_TRUE(player.TakeTurn(level));
  return level.GetEngine().StateHash();
}

TEST(WholeLevel, TheSeedDecidesTheRun) {
  const std::uint64_t first = HashAfterSomeMoves({.seed = 3});
  EXPECT_EQ(HashAfterSomeMoves({.seed = 3}), first);
  EXPECT_NE(HashAfterSomeMoves({.seed = 4}), first);
}

TEST(GreedyPlayer, TakesTheMoveThatServesTheGoalOrElseMakesASpecial) {
  // Rows count from the bottom, so the first line of the board is row 7. Rows 7, 5 and 3 each
  // offer three alike by a sideways swap; in row 0 the y above the o makes four, the only special
  // on offer.
  const std::pair<const char*, int> rowByGoal[] = {{"B:3", 7}, {"N5:9", 5}, {"N1:9", 3}, {"N6:9", 0}};
  LevelDriver level;
  for (const auto& [goals, row] : rowByGoal) {
    level.Start({.board = R"(g+T1 g+T1 o+T1 g
                             -    -    -    -
                             b    b    y    b
                             -    -    -    -
                             r    r    g    r
                             -    -    -    -
                             -    -    y    -
                             y    y    o    y)",
                 .goals = goals});
    EXPECT_EQ(LevelPlayer(PlayerKind::Greedy).Choose()->from.y, row) << goals;
  }
}

}  // namespace
