/*
 * Measures what the game costs to run and prints each result as a JSON line. RunBench first has
 * MeasureStillScreens meter processor use on four quiet screens and two bare windows, with the
 * main loop keeping its own pace. Unless only those were asked for, Measure then plays each
 * scenario frame by frame, and Timings turns the samples into a summary line. The samples of all
 * scenarios are merged for a last line. Trouble on the way goes to Failures, whose count decides
 * the returned value.
 */
#include <sys/resource.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <numeric>

#include "core/boot/game_hub.h"
#include "decor/rooms/room_data.h"
#include "engine/app/window_size.h"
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

// Fractions of a millisecond are kept, and the steady clock does not jump when the system time is
// set.
double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Keeps two decimals: 1.2345 becomes 123.45, then 123, then 1.23.
double Rounded(double value) { return std::round(value * 100) / 100; }

// Samples in milliseconds. The pass without drawing fills `logic`, the drawn pass fills `frames`;
// the other two members keep only the highest value seen.
struct Timings {
  std::vector<double> logic;
  std::vector<double> frames;
  int drawCalls = 0;
  /// The costliest thing that a frame used for the first time.
  FirstUses::Cost firstUse;

  // Joins the samples themselves rather than averaging summaries, so the merged median and
  // percentile are taken over every frame, and a scenario with more frames weighs more.
  void Add(const Timings& other) {
    logic.insert(logic.end(), other.logic.begin(), other.logic.end());
    frames.insert(frames.end(), other.frames.begin(), other.frames.end());
    drawCalls = std::max(drawCalls, other.drawCalls);
    AddFirstUses({other.firstUse});
  }

  void AddFirstUses(const std::vector<FirstUses::Cost>& costs) {
    for (const FirstUses::Cost& cost : costs) {
      // On a tie the earlier cost stays.
      if (cost.milliseconds > firstUse.milliseconds) firstUse = cost;
    }
  }

  // Needs at least one drawn frame, since `at` throws on an empty list.
  nlohmann::ordered_json Summary(const char* scene) const {
    // Sorts a copy, which leaves the samples in the order they were taken. With 200 frames the
    // median is at index 100, the 99th percentile at 198 and the maximum at 199. With 50 frames,
    // 50 * 99 / 100 gives 49, the last index, so the percentile and the maximum are the same.
    std::vector<double> sorted = frames;
    std::ranges::sort(sorted);
    rusage usage{};
    // The peak belongs to the whole process and never falls, so a later line also carries what
    // earlier screens and scenarios needed. Linux counts it in kilobytes, hence the division by
    // 1024.
    getrusage(RUSAGE_SELF, &usage);
    // Samples are in milliseconds and the mean is printed in microseconds: 0.2, 0.3 and 0.4 give
    // 0.3 ms, printed as 300.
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

// `prepare` brings the game to the place to be measured and is not timed; `play` is. Both are
// plain function pointers, so a lambda given here cannot capture anything.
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
    // A new driver for each pass, with the same default seed, starting clock and an empty folder
    // of its own, so both passes start alike.
    LevelDriver driver({.draw = draw});
    FirstUses::Watch();
    scenario.prepare(driver);
    // Drawn outside the hook below, so this frame gives no sample; the first uses gathered up to
    // here are then dropped.
    if (draw) driver.GetDisplay().DrawFrame();
    FirstUses::Take();
    // Set only after `prepare`, or the loading frames would be timed too. Driver::Step calls this
    // in place of the engine's own step, so it has to step the engine itself.
    driver.runFrame = [&](Engine& engine) {
      const Stopwatch::time_point start = Stopwatch::now();
      engine.Step();
      if (draw) timings.drawCalls = std::max(timings.drawCalls, driver.GetDisplay().DrawFrame().drawCalls);
      (draw ? timings.frames : timings.logic).push_back(MillisecondsSince(start));
      // Comes after the sample is stored, so the bookkeeping is not part of the frame's time.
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
  // The record is changed before the home scene loads. A room that holds 12 items is furnished
  // with 11.
  driver.ReachHome([&](PlayerData& record) { HomePlayer::Furnish(record, room.id, room.maxItemCount - 1); });
}

void PlayLevel(LevelDriver& driver) {
  // A stuck level does not stop the bench: its timings are still printed.
  if (LevelPlayer(PlayerKind::Greedy).PlayToEnd(driver) == LevelPlayer::Result::Stuck) {
    Failures::Report("the level is stuck: " + LevelDriver::Describe());
  }
}

/// Enough for the start screen's people, logo and button to have come in.
constexpr double kArrivalSeconds = 6;

/// A screen on which little moves, reached before the clock starts.
struct StillScreen {
  const char* name;
  std::unique_ptr<GameDriver> (*reach)(const DriverOptions&);
};

std::unique_ptr<GameDriver> ReachStartScreen(const DriverOptions& options) {
  auto driver = std::make_unique<GameDriver>(options);
  driver->PassConsent();
  driver->Run(kArrivalSeconds);
  return driver;
}

std::unique_ptr<GameDriver> ReachConsentForm(const DriverOptions& options) {
  auto driver = std::make_unique<GameDriver>(options);
  // Without the form the failure is reported and whatever screen is there gets measured all the
  // same.
  if (!driver->RunUntil([] { return !Driver::FindNamed("consent_form/main/accept").empty(); })) {
    Failures::Report("the consent form did not show");
  }
  driver->Run(kArrivalSeconds);
  return driver;
}

std::unique_ptr<GameDriver> ReachRestingRoom(const DriverOptions& options) {
  auto driver = std::make_unique<LevelDriver>(options);
  EnterFullestRoom(*driver);
  return driver;
}

std::unique_ptr<GameDriver> ReachRestingBoard(const DriverOptions& options) {
  auto driver = std::make_unique<LevelDriver>(options);
  EnterLevel(*driver);
  driver->Settle();
  return driver;
}

const StillScreen kStillScreens[] = {
    {"start", ReachStartScreen},
    {"consent", ReachConsentForm},
    {"room", ReachRestingRoom},
    {"board", ReachRestingBoard},
};

/// Processor seconds per second, with every thread of the process counted.
class ProcessorMeter {
 public:
  ProcessorMeter() : startWall(Stopwatch::now()), startProcessor(ProcessorSeconds()) {}

  // Two seconds of processor time over ten seconds give 0.2. Several busy threads can take the
  // result above 1.
  double PerSecond() const {
    const double wall = std::chrono::duration<double>(Stopwatch::now() - startWall).count();
    return (ProcessorSeconds() - startProcessor) / wall;
  }

 private:
  static double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + (time.tv_usec / 1e6); };
    // Time spent in the kernel on the process's behalf counts as well as its own.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }

  Stopwatch::time_point startWall;
  double startProcessor;
};

// Takes a copy, so the caller's values keep their order. Of an even number it gives the upper
// middle one: 1, 2, 3, 4 gives 3. An empty list throws, so at least one round is needed.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// The main loop at its own pace for a while, measured a few times.
template <class Run>
nlohmann::ordered_json MeasureProcessor(const char* screen, const BenchArguments& arguments, Run run) {
  run(1.0);  // the first frames make pictures, glyphs and programs
  std::vector<double> rounds;
  // Read after the warm-up, so the step rate covers the measured rounds alone: 1800 steps in 30
  // seconds give 60.
  const std::int64_t firstStep = Time::Frame();
  const Stopwatch::time_point start = Stopwatch::now();
  for (int round = 0; round < arguments.rounds; ++round) {
    // A new meter starts with each round, so one disturbed round shows up in the list but hardly
    // moves the median.
    const ProcessorMeter meter;
    run(arguments.seconds);
    rounds.push_back(Rounded(meter.PerSecond()));
  }
  const double steps = static_cast<double>(Time::Frame() - firstStep);
  return {{"screen", screen},
          {"cpu_per_second_median", Median(rounds)},
          {"cpu_per_second", rounds},
          {"steps_per_second", Rounded(steps / std::chrono::duration<double>(Stopwatch::now() - start).count())}};
}

/// The processor time that a still screen costs, beside that of a bare window measured in the same run.
void MeasureStillScreens(const BenchArguments& arguments) {
  const Vec2 size = ParseWindowSize(arguments.size);
  nlohmann::ordered_json screens = nlohmann::ordered_json::array();
  for (const StillScreen& screen : kStillScreens) {
    // Lives for one turn of the loop, so its engine and display are gone before the next screen is
    // reached or a bare window opens.
    const std::unique_ptr<GameDriver> driver =
        screen.reach({.screenSize = size,
                      .draw = true,
                      .window = arguments.window,
                      .redraw = arguments.whole ? Redraw::Whole : Redraw::Changed});
    Display& display = driver->GetDisplay();
    nlohmann::ordered_json line = MeasureProcessor(screen.name, arguments, [&](double seconds) {
      // This result is dropped; the one that is printed is taken after the last round.
      display.TakeDrawnShare();
      display.Run(driver->GetEngine(), seconds);
    });
    line["drawn_share"] = Rounded(display.TakeDrawnShare());
    screens.push_back(std::move(line));
  }
  // Same size and same choice of window or offscreen as the screens above, so that the figures can
  // be compared.
  const DisplayOptions bare{.title = "playtest",
                            .width = static_cast<int>(size.x),
                            .height = static_cast<int>(size.y),
                            .offscreen = !arguments.window};
  screens.push_back(MeasureProcessor("bare_window", arguments, [&](double seconds) { RunBareWindow(bare, seconds); }));
  screens.push_back(
      MeasureProcessor("window_and_picture", arguments, [&](double seconds) { RunBareWindow(bare, seconds, 1); }));
  // Lines are printed only once everything has been measured, each with the settings it was
  // measured under.
  for (nlohmann::ordered_json& line : screens) {
    line["size"] = arguments.size;
    line["window"] = arguments.window;
    line["whole_frames"] = arguments.whole;
    PrintLine(line);
  }
}

const Scenario kScenarios[] = {
    {"level", EnterLevel, PlayLevel},
    {"room", EnterFullestRoom, [](LevelDriver& driver) { driver.Run(15); }},
};

}  // namespace

bool RunBench(const BenchArguments& arguments) {
  MeasureStillScreens(arguments);
  // Failures from reaching the still screens count here too.
  if (arguments.stillOnly) return Failures::Count() == 0;
  Timings all;
  for (const Scenario& scenario : kScenarios) {
    const Timings timings = Measure(scenario);
    PrintLine(timings.Summary(scenario.name));
    all.Add(timings);
  }
  PrintLine(all.Summary("all"));
  return Failures::Count() == 0;
}
