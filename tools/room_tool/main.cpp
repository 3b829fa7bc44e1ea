/*
 * Reads the command line into one Arguments object and runs the chosen command from inside the
 * parser. The exit code is 0 on success or after a request for help, 1 when the command finished
 * but failures were counted, and 2 when an exception ended it.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/base/log.h"
#include "room_tool/commands.h"

namespace {

using namespace room_tool;

void AddCommands(CLI::App& app, Arguments& arguments) {
  // The callback holds `arguments` by reference and runs at the end of parsing, when the options
  // have been filled in. The object must therefore outlive the parse, as the one in main does.
  const auto add = [&](const char* name, const char* description, void (*run)(const Arguments&)) {
    return app.add_subcommand(name, description)->callback([&arguments, run] { run(arguments); });
  };

  CLI::App* pack = add("pack", "Packs a shipped room into a bundle", Pack);
  pack->add_option("ROOM", arguments.room, "The room's folder name")->required();

  CLI::App* save = add("save-pictures", "Writes a bundle's pictures as loose PNG files", SavePictures);
  save->add_option("ROOM", arguments.room, "The bundle's name")->required();

  CLI::App* clone = add("clone", "Rebuilds a bundle's room with its loose pictures, and draws it", Clone);
  clone->add_option("ROOM", arguments.room, "The bundle's name")->required();
  clone->add_option("PNG", arguments.output, "The picture to write")->required();
  clone->add_option("--variant", arguments.variant, "The look to show; -1 for the bare room")
      ->check(CLI::Range(-1, 31));
  clone->add_flag("--change-costs", arguments.changeCosts, "Print the variant prices, with gems for ads and gaps");

  CLI::App* rooms = add("rooms", "Draws every room side by side", ShowRooms);
  rooms->add_option("PNG", arguments.output, "The picture to write")->required();
  rooms->add_flag("--bundles", arguments.bundles, "Add the bundles in Rooms/Other of the data folder");
  rooms->add_option("--count", arguments.bundleCount, "The most bundles to take")->capture_default_str();
  rooms->add_flag("--no-icons", arguments.hideIcons, "Hide the buy icons");

  CLI::App* items = add("match-items", "Draws every block and effect template of the board", ShowMatchItems);
  // DIR goes into the same field that the other commands use for a PNG file, so `output` means a
  // folder here.
  items->add_option("DIR", arguments.output, "Where blocks.png and effects.png go")->required();
}

}  // namespace

int main(int argc, char** argv) try {
  using engine::Log;
  Log::SetThreshold(Log::Level::Warning);
  Arguments arguments;
  CLI::App app("Packs, unpacks and draws Gemstead's rooms.", "room-tool");
  // Exactly one command is required. Fallthrough lets `--data` and `--verbose` follow the
  // command's name too; subcommands inherit it when they are added, so it must be set before
  // AddCommands.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--data", arguments.dataFolder, "Holds bundles and loose pictures")->capture_default_str();
  app.add_flag_callback(
      "--verbose", [] { Log::SetThreshold(Log::Level::Info); }, "Log every step");
  AddCommands(app, arguments);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help arrives as a CLI::Success exception and is printed by exit. Real parse errors aren't
    // caught here; they reach the handler below and return 2.
    return app.exit(request);
  }
  return engine::Failures::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "room-tool: %s\n", error.what());
  return 2;
}
