#include <sys/resource.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "core/boot/game_hub.h"
#include "decor/rooms/room_data.h"
#include "engine/base/first_use.h"
#include "playtest/commands.h"
#include "playtest/driver/home_player.h"
#include "playtest/driver/level_player.h"

namespace {

const TextLevel kBusyLevel{
    .board = R"(.     .     .     .     .     .     .     .     .
                .     ?*    .     .     @     .     .     ?*    .
                .     .     ?-    .     @     .     ?|    .     .
                .     .     ?*    .     .     .     ?*    .     .
                L     .     .     .     .     .     .     .     L
                T2    T2    T2    T2    T2    T2    T2    T2    T2
                T2    T2    ?|+T2 T2    T2    T2    ?-+T2 T2    T2
                T1    T1    T1    T1    T1    T1    T1    T1    T1
                X3    X3    X3    X3    X3    X3    X3    X3    X3)",
    .goals = "N1:120,N4:120,B:20",
    .moves = 40,
    .refill = true,
    .shuffles = true,
};

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Rounded(double value) { return std::round(value * 100) / 100; }

struct Timings {
  std::vector<double> logic;
  std::vector<double> frames;
  int drawCalls = 0;
  /// The costliest thing that a frame used for the first time.
  FirstUses::Cost firstUse;

  void Add(const Timings& other) {
    logic.insert(logic.end(), other.logic.begin(), other.logic.end());
    frames.insert(frames.end(), other.frames.begin(), other.frames.end());
    drawCalls = std::max(drawCalls, other.drawCalls);
    AddFirstUses({other.firstUse});
  }

  void AddFirstUses(const std::vector<FirstUses::Cost>& costs) {
    for (const FirstUses::Cost& cost : costs) {
      if (cost.milliseconds > firstUse.milliseconds) firstUse = cost;
    }
  }

  nlohmann::ordered_json Summary(const char* scene) const {
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double logicTotal = std::accumulate(logic.begin(), logic.end(), 0.0);
    return {{"scene", scene},
            {"frames", frames.size()},
            {"logic_us_mean", Rounded(1000 * logicTotal / static_cast<double>(logic.size()))},
            {"frame_ms_median", Rounded(sorted.at(sorted.size() / 2))},
            {"frame_ms_p99", Rounded(sorted.at(sorted.size() * 99 / 100))},
            {"frame_ms_max", Rounded(sorted.back())},
            {"first_use_ms_max", Rounded(firstUse.milliseconds)},
            {"first_use", firstUse.what},
            {"draw_calls_max", drawCalls},
            {"peak_rss_mb", usage.ru_maxrss / 1024}};
  }
};

struct Scenario {
  const char* name;
  void (*prepare)(LevelDriver&);
  void (*play)(LevelDriver&);
};

// The same run twice: once for the logic alone, as fast as it goes, and once with every frame drawn. What the scene
// loads before its first drawn frame is left out, as a loading screen would hide it.
Timings Measure(const Scenario& scenario) {
  Timings timings;
  for (const bool draw : {false, true}) {
    LevelDriver driver({.draw = draw});
    FirstUses::Watch();
    scenario.prepare(driver);
    if (draw) driver.GetDisplay().DrawFrame();
    FirstUses::Take();
    driver.runFrame = [&](Engine& engine) {
      const Stopwatch::time_point start = Stopwatch::now();
      engine.Step();
      if (draw) timings.drawCalls = std::max(timings.drawCalls, driver.GetDisplay().DrawFrame().drawCalls);
      (draw ? timings.frames : timings.logic).push_back(MillisecondsSince(start));
      if (draw) timings.AddFirstUses(FirstUses::Take());
    };
    scenario.play(driver);
  }
  return timings;
}

void EnterLevel(LevelDriver& driver) {
  driver.VisitHome();
  driver.Load(kBusyLevel);
}

/// One item is left to buy, so that the room is not celebrated and its icon shows.
void EnterFullestRoom(LevelDriver& driver) {
  const RoomData& room =
      *std::ranges::max_element(GameHub::Instance().roomDataTable->data, {}, &RoomData::maxItemCount);
  driver.ReachHome([&](PlayerData& record) { HomePlayer::Furnish(record, room.id, room.maxItemCount - 1); });
}

void PlayLevel(LevelDriver& driver) {
  if (LevelPlayer(PlayerKind::Greedy).PlayToEnd(driver) == LevelPlayer::Result::Stuck) {
    Failures::Report("the level is stuck: " + LevelDriver::Describe());
  }
}

const Scenario kScenarios[] = {
    {"level", EnterLevel, PlayLevel},
    {"room", EnterFullestRoom, [](LevelDriver& driver) { driver.Run(15); }},
};

}  // namespace

bool RunBench(const BenchArguments&) {
  Timings all;
  for (const Scenario& scenario : kScenarios) {
    const Timings timings = Measure(scenario);
    PrintLine(timings.Summary(scenario.name));
    all.Add(timings);
  }
  PrintLine(all.Summary("all"));
  return Failures::Count() == 0;
}
