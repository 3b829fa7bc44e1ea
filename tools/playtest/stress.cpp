/*
 * Plays randomly made levels as numbered attempts shared among jobs, and prints one JSON line for
 * each.
 */
#include <cstdio>
#include <nlohmann/json.hpp>

#include "playtest/commands.h"
#include "playtest/driver/random_level.h"
#include "playtest/driver/stress_attempt.h"
#include "playtest/jobs.h"

bool RunStress(const StressArguments& arguments) {
  return ShareOut(arguments.attempts, arguments.jobs, [&](int index) {
    // The level and its play both draw on this seed. A base of 100 and index 7 give 107, so one
    // attempt starting at 107 repeats it.
    const std::uint64_t seed = arguments.seed + static_cast<std::uint64_t>(index);
    const TextLevel level = RandomLevel(seed);
    const auto [result, fault, turns, frames] = PlayUnderStress(level, seed);

    nlohmann::ordered_json line{{"seed", seed}, {"result", result}, {"turns", turns}, {"frames", frames}};
    if (!fault.empty()) {
      line["reason"] = fault;
      std::fprintf(stderr, "PlayUnderStress(%s, %s)\n", AsSource(level).c_str(), std::to_string(seed).c_str());
    }
    PrintLine(line);
    return fault.empty();
  });
}
