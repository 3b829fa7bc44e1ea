#pragma once

#include <cstdint>
#include <string>

#include "playtest/driver/text_board.h"

struct StressOutcome {
  std::string result;  ///< "win", "lose", "stuck", "unsound" or "error".
  std::string fault;   ///< What went wrong, and the board then. Empty for a win or a loss.
  int turns = 0;
  std::int64_t frames = 0;
};

/// Plays a level to its end in a game of its own, and audits the board whenever it has settled. The seed decides who
/// plays, with which boosters, and which moves are made in the first frame that takes one.
StressOutcome PlayUnderStress(const TextLevel& level, std::uint64_t seed);
