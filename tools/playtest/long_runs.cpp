/*
 * Runs two long unattended sessions, one that plays through levels and rooms and one that acts at
 * random, and prints the results as JSON lines. Both build a WatchedGame from the seed, hand it to
 * a player that drives it, and end in the same helper, which adds errors and the state hash and
 * decides success. Hooks on the game's `afterFrame` do the side work: they confirm record writes
 * in one run and check drawn frames in the other. The engine quits only after the last line is
 * printed, because that line still reads its state.
 */
#include <nlohmann/json.hpp>

#include "core/player/model.h"
#include "playtest/commands.h"
#include "playtest/driver/monkey.h"

namespace {

using nlohmann::ordered_json;

/// A level that a sensible player loses this often in a row cannot be won.
constexpr int kMostAttempts = 300;

/// Adds what both commands end with, prints the line, and tells whether all went well.
bool Conclude(ordered_json line, WatchedGame& game, bool stuck) {
  const int errors = Failures::Count();
  line["stuck"] = stuck;
  if (stuck) line["reason"] = WatchedGame::Describe();
  line["errors"] = errors;
  if (errors > 0) line["messages"] = Failures::Take();
  line["state_hash"] = fmt::format("{:016x}", game.GetEngine().StateHash());
  PrintLine(line);
  return !stuck && errors == 0;
}

/// Prints the record as it was loaded, then its text before each write and a line once that write has returned.
class WriteLog {
 public:
  explicit WriteLog(WatchedGame& game) {
    PrintLine({{"loaded", GameDriver::Record().ToJson()}});
    Model::Instance().recordWriting.Add(kNoOwner, [this](const PlayerData& record) {
      // A second write may begin within the same frame, before `afterFrame` has run. Its start
      // proves that the first one returned, so that is printed first and the lines stay in order.
      ConfirmWrite();
      PrintLine({{"writing", record.ToJson()}});
      isWriting = true;
    });
    game.afterFrame = [this] { ConfirmWrite(); };
  }

 private:
  void ConfirmWrite() {
    // The exchange clears the flag as it reads it, so one write gives one "written" line however
    // many frames follow.
    if (std::exchange(isWriting, false)) PrintLine({{"written", true}});
  }

  bool isWriting = false;
};

}  // namespace

bool RunJourney(const JourneyArguments& arguments) {
  WatchedGame game({.seed = arguments.seed, .dataFolder = arguments.dataFolder});
  std::optional<WriteLog> writeLog;
  // Built in place, since the handlers it registers capture its address. A copy or a move would
  // leave them pointing at the old object.
  if (arguments.logWrites) writeLog.emplace(game);
  // The inverted seed gives the player other random numbers than the game, yet the run still
  // repeats from one seed.
  JourneyPlayer player(game, ~arguments.seed);

  const PlayerData& record = GameDriver::Record();
  const auto standing = [&] {
    return ordered_json{{"level", record.match3Data.level},
                        {"rooms_completed", WatchedGame::RoomsCompleted()},
                        {"coins", record.cointCount},
                        {"levels_started", game.LevelsStarted()},
                        {"tutorial_steps", player.TutorialStepsFollowed()},
                        {"lives_waited_for", player.LivesWaitedFor()},
                        {"frames", game.Frames()}};
  };
  // The last room's celebration, and any tutorial after it, belong to the journey.
  const auto hasArrived = [&] {
    if (WatchedGame::RoomsCompleted() < arguments.rooms) return false;
    return WatchedGame::IsInLevel() || player.HasRunOutOfLevels();
  };

  int level = record.match3Data.level;
  int startsBeforeLevel = 0;
  bool stuck = false;
  while (!hasArrived() && !stuck && !player.HasRunOutOfLevels()) {
    player.Act();
    // Compares the previous level with the current one while storing the current one, so a line is
    // printed only when the level number changes.
    if (std::exchange(level, record.match3Data.level) != record.match3Data.level) {
      startsBeforeLevel = game.LevelsStarted();
      PrintLine(standing());
    }
    // Counts starts since the level last changed. If 12 levels had been started by then, the run
    // is stuck at start 313, as 313 - 12 = 301 exceeds 300.
    stuck = game.IsStuck() || game.LevelsStarted() - startsBeforeLevel > kMostAttempts;
  }

  ordered_json line = standing();
  const bool arrived = WatchedGame::RoomsCompleted() >= arguments.rooms;
  if (!arrived && !stuck) line["reason"] = "the levels ran out";
  // Conclude stands first so that the closing line is printed even when the rooms were not
  // reached.
  const bool fine = Conclude(line, game, stuck) && arrived;
  game.GetEngine().Quit();
  return fine;
}

/// Draws each frame, and counts those that left a pixel as the same frame drawn whole would not have it.
class FrameCheck {
 public:
  void Draw(WatchedGame& game) {
    const FrameStatistics frame = game.GetDisplay().DrawFrame();
    ++drawn;
    partial += !frame.whole && frame.drawnPixels > 0 ? 1 : 0;
    shown += frame.drawnPixels > 0 ? 1 : 0;
    if (frame.stalePixels == 0) return;
    // Counts every stale frame but reports only the first five, so one lasting fault does not
    // flood the messages.
    if (stale++ < kMostReported) {
      Failures::Report(fmt::format("frame {} ({}) left {} pixels as a whole frame would not", game.Frames(),
                                   WatchedGame::Describe(), frame.stalePixels));
    }
  }

  void Report(ordered_json& line) const {
    line["frames_drawn"] = drawn;
    line["frames_drawn_in_part"] = partial;
    // Frames in which no pixel was drawn, whether or not they were marked whole.
    line["frames_left_as_they_were"] = drawn - shown;
    line["stale_frames"] = stale;
  }

 private:
  static constexpr int kMostReported = 5;
  long long drawn = 0;
  long long partial = 0;
  long long shown = 0;
  long long stale = 0;
};

bool RunMonkey(const MonkeyArguments& arguments) {
  constexpr int kTimeZones = 25;
  // The seed also picks the time zone: seed 0 gives -11 hours, seed 24 gives +13, and seed 25
  // starts again at -11.
  WatchedGame game({.seed = arguments.seed,
                    .dataFolder = arguments.dataFolder,
                    .draw = arguments.checkFrames,
                    .redraw = Redraw::Checked,
                    .utcOffset = std::chrono::hours(static_cast<int>(arguments.seed % kTimeZones) - 11)});
  FrameCheck check;
  if (arguments.checkFrames) game.afterFrame = [&] { check.Draw(game); };
  Monkey monkey(game, arguments.seed);
  monkey.MakeUpAPast();
  const bool stuck = !monkey.Play(arguments.minutes * 60);
  ordered_json line{{"seed", arguments.seed},
                    {"frames", game.Frames()},
                    {"levels_started", game.LevelsStarted()},
                    {"popups_seen", game.PopupsSeen()}};
  if (arguments.checkFrames) check.Report(line);
  const bool fine = Conclude(line, game, stuck);
  game.GetEngine().Quit();
  return fine;
}
