#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

// Each command prints JSON lines on standard output and returns whether all went well.

/// Writes one line, and flushes it for whoever is watching.
void PrintLine(const nlohmann::ordered_json& line);

struct LevelsArguments {
  int from = 1;
  int to = std::numeric_limits<int>::max();
  int seeds = 1;
  std::string player = "greedy";
  std::string tables;
  int jobs = 1;
};
bool RunLevels(const LevelsArguments& arguments);

struct StressArguments {
  int attempts = 100;
  std::uint64_t seed = 1;  ///< Of the first attempt; each further one takes the next.
  int jobs = 1;
};
bool RunStress(const StressArguments& arguments);

struct MutateArguments {
  int attempts = 100;
  std::uint64_t seed = 1;  ///< Of the first attempt; each further one takes the next.
  std::string player = "random";
  int jobs = 1;
};
bool RunMutate(const MutateArguments& arguments);

struct JourneyArguments {
  std::uint64_t seed = 1;
  int rooms = 1;
  std::string dataFolder;
  bool logWrites = false;
};
bool RunJourney(const JourneyArguments& arguments);

struct MonkeyArguments {
  std::uint64_t seed = 1;
  double minutes = 10;
  std::string dataFolder;
  bool checkFrames = false;  ///< Draws every frame and compares it with the same frame drawn whole.
};
bool RunMonkey(const MonkeyArguments& arguments);

struct BenchArguments {
  std::string size = "1280x720";  ///< Of the still screens.
  double seconds = 10;            ///< That each still screen is measured for, in each round.
  int rounds = 3;
  bool stillOnly = false;
  bool window = false;  ///< Measures the still screens in a window on the display.
  bool whole = false;   ///< Draws every frame whole.
};
bool RunBench(const BenchArguments& arguments);

struct ShotsArguments {
  std::string folder;
  std::string language;
  std::string size = "1280x720";
  std::string only;
};
bool RunShots(const ShotsArguments& arguments);
