/*
 * Reads the command line, then opens the window and runs the game until the display's loop
 * returns. The order in Play matters: the checks come before the window, and the engine takes its
 * screen size from the display. A std::exception from any of these steps reaches main's handler,
 * which prints it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "core/prelude.h"
#include "engine/app/engine.h"
#include "engine/app/files.h"
#include "engine/app/window_size.h"
#include "engine/platform/display.h"
#include "engine/platform/system.h"
#include "scenes/game.h"

namespace {

struct Arguments {
  std::string dataFolder;
  std::string size = "1280x720";
  // Differs from run to run unless --seed replaces it.
  std::uint64_t seed = std::random_device()();
  bool fullscreen = false;
  bool developer = false;
};

void Play(const Arguments& arguments) {
  const Vec2 size = ParseWindowSize(arguments.size);
  Resources::Folder();  // Fails before a window opens when the assets are missing.
  DecodeFirstScreen(size);
  Display display({.title = "Gemstead",
                   .width = static_cast<int>(size.x),
                   .height = static_cast<int>(size.y),
                   .fullscreen = arguments.fullscreen});
  // Declared after the display, so it is also destroyed before it.
  Engine engine({.dataFolder = arguments.dataFolder.empty() ? DefaultDataFolder("gemstead")
                                                            : std::filesystem::path(arguments.dataFolder),
                 .seed = arguments.seed,
                 .screenSize = display.Size(),
                 .developer = arguments.developer,
                 .systemLocale = PreferredLocale()});
  StartGame();
  display.Run(engine);
  engine.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  Arguments arguments;
  CLI::App app("Gemstead: match gems, earn coins and make an old house a home.", "gemstead");
  app.add_option("--data-dir", arguments.dataFolder, "Where progress is kept (default: the XDG data folder)")
      ->type_name("DIR");
  app.add_option("--size", arguments.size, "The window's size")->type_name("WxH")->capture_default_str();
  app.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
  app.add_option("--seed", arguments.seed, "Seed the random source")->type_name("N");
  app.add_flag("--dev", arguments.developer, "Show the developer buttons and scenes, and log more");
  app.set_version_flag("--version", "Gemstead " GEMSTEAD_VERSION);
  // --help and --version arrive as CLI::Success, whose text app.exit prints before returning 0.
  // Real parse errors are not caught here: they derive from std::exception and go to the outer
  // handler.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  // Set before Play, so that messages from the setup obey it too.
  Log::SetThreshold(arguments.developer ? Log::Level::Debug : Log::Level::Warning);
  Play(arguments);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "gemstead: %s\n", error.what());
  return 1;
}
