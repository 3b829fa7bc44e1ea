/*
 * Turns the command line into one run of one playtest command and its outcome into an exit code.
 * Each Add function registers a subcommand whose options write into an arguments struct, and
 * parsing then calls the matching Run function with it. A run that fails throws out of the parser
 * and ends as exit code 1, while wrong usage or an unexpected exception prints a message and gives
 * 2. The commands print their results through the one function here that writes JSON lines to
 * standard output.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "playtest/commands.h"

namespace {

/// Adds a command that, when it is the one given, runs with the arguments its options have filled in.
template <class Arguments>
CLI::App& AddCommand(CLI::App& app, const char* name, const char* description, Arguments& arguments,
                     bool (*run)(const Arguments&)) {
  // The callback keeps a reference to the arguments, not a copy, because they are still at their
  // defaults here and are filled in during parsing. An exception is how it passes failure on, as a
  // callback returns nothing.
  return *app.add_subcommand(name, description)->callback([&arguments, run] {
    if (!run(arguments)) throw CLI::RuntimeError(1);
  });
}

void AddLevels(CLI::App& app) {
  // Static because the options and the callback refer to it after this function has returned, when
  // main parses. The same holds in each Add function below.
  static LevelsArguments arguments;
  CLI::App& command = AddCommand(app, "levels", "Plays each level without boosters", arguments, RunLevels);
  command.add_option("--from", arguments.from, "The first level")->type_name("N");
  command.add_option("--to", arguments.to, "The last level")->type_name("N");
  // A zero or negative count is refused during parsing, so the command does not start with it.
  command.add_option("--seeds", arguments.seeds, "Attempts at each level")->type_name("K")->check(CLI::PositiveNumber);
  command.add_option("--player", arguments.player, "Who plays")->check(CLI::IsMember({"greedy", "random"}));
  command.add_option("--tables", arguments.tables, "Holds a plain LevelData.txt and MapData.txt")->type_name("DIR");
  command.add_option("--jobs", arguments.jobs, "Processes side by side")->type_name("J")->check(CLI::Range(1, 256));
}

void AddStress(CLI::App& app) {
  static StressArguments arguments;
  CLI::App& command = AddCommand(app, "stress", "Plays random boards that mix every mechanic", arguments, RunStress);
  command.add_option("--attempts", arguments.attempts, "Boards to play")->type_name("N")->check(CLI::PositiveNumber);
  command.add_option("--seed", arguments.seed, "The seed of the first board")->type_name("S");
  command.add_option("--jobs", arguments.jobs, "Processes side by side")->type_name("J")->check(CLI::Range(1, 256));
}

void AddMutate(CLI::App& app) {
  static MutateArguments arguments;
  CLI::App& command = AddCommand(app, "mutate", "Plays the shipped levels with a few tokens of their rows changed",
                                 arguments, RunMutate);
  command.add_option("--attempts", arguments.attempts, "Levels to play")->type_name("N")->check(CLI::PositiveNumber);
  command.add_option("--seed", arguments.seed, "The seed of the first attempt")->type_name("S");
  command.add_option("--player", arguments.player, "Who plays")->check(CLI::IsMember({"greedy", "random"}));
  command.add_option("--jobs", arguments.jobs, "Processes side by side")->type_name("J")->check(CLI::Range(1, 256));
}

void AddJourney(CLI::App& app) {
  static JourneyArguments arguments;
  CLI::App& command = AddCommand(app, "journey", "Plays and decorates from the start screen on", arguments, RunJourney);
  command.add_option("--seed", arguments.seed, "Decides the run")->type_name("S");
  command.add_option("--rooms", arguments.rooms, "Rooms to complete")->type_name("N")->check(CLI::NonNegativeNumber);
  command.add_option("--data-dir", arguments.dataFolder, "Where progress is kept")->type_name("DIR");
  command.add_flag("--log-writes", arguments.logWrites, "Print the record as it is loaded and at each write");
}

void AddMonkey(CLI::App& app) {
  static MonkeyArguments arguments;
  CLI::App& command = AddCommand(app, "monkey", "Taps, drags and interrupts at random", arguments, RunMonkey);
  command.add_option("--seed", arguments.seed, "Decides the run")->type_name("S");
  command.add_option("--minutes", arguments.minutes, "Game time")->type_name("M")->check(CLI::PositiveNumber);
  command.add_option("--data-dir", arguments.dataFolder, "Where progress is kept")->type_name("DIR");
  command.add_flag("--check-frames", arguments.checkFrames,
                   "Draw every frame, and compare what changed with the same frame drawn whole");
}

void AddBench(CLI::App& app) {
  static BenchArguments arguments;
  CLI::App& command =
      AddCommand(app, "bench", "Times still screens, a busy level and the fullest room", arguments, RunBench);
  // `capture_default_str` reads the variable at this moment for the help text, so the default must
  // already be in the struct.
  command.add_option("--size", arguments.size, "The window's size for the still screens")
      ->type_name("WxH")
      ->capture_default_str();
  command.add_option("--seconds", arguments.seconds, "How long each still screen is measured in each round")
      ->type_name("S")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_option("--rounds", arguments.rounds, "Rounds of each still screen, of which the median counts")
      ->type_name("N")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  command.add_flag("--still-only", arguments.stillOnly, "Measure only the still screens");
  command.add_flag("--window", arguments.window, "Measure the still screens in a window on the display");
  command.add_flag("--whole", arguments.whole, "Draw every frame whole, not only what changed");
}

void AddShots(CLI::App& app) {
  static ShotsArguments arguments;
  CLI::App& command = AddCommand(app, "shots", "A PNG of everything a player can see", arguments, RunShots);
  // A name without dashes makes this a positional argument: the folder is given bare, as in `shots
  // out`.
  command.add_option("DIR", arguments.folder, "Where the pictures go")->required();
  command.add_option("--language", arguments.language, "The language, such as German")->type_name("NAME");
  command.add_option("--size", arguments.size, "The window's size")->type_name("WxH")->capture_default_str();
  command.add_option("--only", arguments.only, "Only the groups whose name holds this text")->type_name("GROUP");
}

}  // namespace

void PrintLine(const nlohmann::ordered_json& line) {
  // An indent of -1 keeps the whole object on one line, so a reader can take one record per line.
  // Invalid UTF-8 is replaced, where the default handler would throw and lose the line.
  std::puts(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  // Output to a pipe or file is buffered in blocks. Flushing here keeps the finished lines if the
  // process dies later.
  std::fflush(stdout);
}

int main(int argc, char** argv) try {
  using engine::Log;
  Log::SetThreshold(Log::Level::Error);
  CLI::App app("Plays Gemstead without a window, as fast as it goes.", "playtest");
  // Exactly one command must be given. Fallthrough lets `--verbose` stand after the command too,
  // and since subcommands inherit the setting when they are created, it has to be set before the
  // Add calls.
  app.require_subcommand(1)->fallthrough();
  app.add_flag_callback(
      "--verbose", [] { Log::SetThreshold(Log::Level::Debug); }, "Log everything");
  AddLevels(app);
  AddStress(app);
  AddMutate(app);
  AddJourney(app);
  AddMonkey(app);
  AddShots(app);
  AddBench(app);
  try {
    // The chosen command runs inside this call, so its exceptions surface here as well as those of
    // the parser.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Asking for help arrives as an exception too. `exit` prints the text and returns 0.
    return app.exit(request);
  } catch (const CLI::RuntimeError& failure) {
    // The command has already printed what went wrong, so only its code is passed on. Other parse
    // errors are not caught here and reach the outer handler.
    return failure.get_exit_code();
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "playtest: %s\n", error.what());
  return 2;
}
