#include <gmock/gmock.h>

#include "playtest/driver/level_driver.h"
#include "playtest/driver/random_level.h"
#include "playtest/driver/stress_attempt.h"

namespace {

class RandomBoards : public testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomBoards, ArePlayedToTheirEndAndStaySound) {
  constexpr std::uint64_t kBoardsEach = 5;
  for (std::uint64_t seed = GetParam() * kBoardsEach; seed < (GetParam() + 1) * kBoardsEach; ++seed) {
    const TextLevel level = RandomLevel(seed);
    EXPECT_EQ(PlayUnderStress(level, seed).fault, "") << AsSource(level) << ", " << seed;
  }
}

// A tap is a board event, and each event lets the pieces of a ring fall round once more.
TEST(Stress, TheTapThatBeginsASwipeLeavesARingAtRest) {
  LevelDriver level({.board = R"(r   - - - - -
                                 _+^ - b b y b)"});
  level.Tap(level.CellPoint({2, 0}));
  level.Step(2);
  EXPECT_EQ(level.Game().gravity, 0);
}

INSTANTIATE_TEST_SUITE_P(Stress, RandomBoards, testing::Range<std::uint64_t>(0, 6));

}  // namespace
