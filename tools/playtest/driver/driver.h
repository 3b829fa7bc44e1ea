#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/app/engine.h"
#include "engine/platform/display.h"

/// A folder that is removed with everything in it when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

struct DriverOptions {
  std::uint64_t seed = 1;
  std::filesystem::path dataFolder;  ///< A temporary one when empty.
  Vec2 screenSize{1280, 720};
  bool draw = false;    ///< Opens an offscreen display, which screenshots need.
  bool window = false;  ///< Draws in a window on the display rather than offscreen.
  Redraw redraw = Redraw::Changed;
  bool developer = false;
  std::string systemLocale = "en_US";
  std::string language;  ///< A column of the language table for a driver of the game to switch to; English when empty.
  /// Where the simulated clock starts: a Wednesday morning.
  Clock::Instant utc = std::chrono::sys_days(std::chrono::year(2025) / 3 / 12) + std::chrono::hours(10);
  std::chrono::seconds utcOffset{0};
};

/// Runs an engine as fast as it goes, on a simulated clock, and acts on it as a player does: through pointer and key
/// events. It begins with an empty scene.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  virtual ~Driver();

  /// Runs each frame in place of `Engine::Step`, for a caller that watches or times every one.
  std::function<void(Engine&)> runFrame;

  void Step(int frames = 1);
  void Run(double seconds);
  /// Steps until the condition holds; false when it did not within that much game time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

  /// Points are screen pixels from the bottom left. Each of these takes one frame.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  void PressKey(Key key);
  void Type(const std::string& text);

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int frames = 6);
  /// Taps an object where a press reaches it. False, with nothing done, when it is hidden or covered.
  bool Tap(const Entity& object);
  /// Waits until the object with this name or path ending can be tapped, and taps it. False when it never could.
  bool TapNamed(std::string_view name, double seconds = 10);

  /// The middle of an object on the screen.
  static Vec2 ScreenPoint(const Entity& object);
  /// A screen point at which a press reaches the object, with any button on it able to take it.
  static std::optional<Vec2> ReachablePoint(const Entity& object);
  /// Whether the screen shows every picture and text of `front` after, and so in front of, every one of `back`.
  /// False when either draws nothing.
  static bool DrawnOver(const Entity& front, const Entity& back);
  /// The active objects whose path ends in `name`, such as "close" or "PopupSetting/close".
  static std::vector<Ref<Entity>> FindNamed(std::string_view name);

  /// Needs `DriverOptions::draw`.
  void Screenshot(const std::filesystem::path& path);

  /// Ends the run, with or without its quit hooks, and begins another on the same data folder and clock.
  enum class Ending { Quit, Kill };
  void RestartEngine(Ending ending = Ending::Quit);

  Engine& GetEngine() { return *engine; }
  Display& GetDisplay() { return *display; }
  const std::filesystem::path& DataFolder() const { return options.dataFolder; }
  /// Frames run since the driver was made, across restarts.
  std::int64_t Frames() const { return frames; }

 private:
  void StartEngine();
  void Send(const InputEvent& event);

  DriverOptions options;
  std::optional<TemporaryFolder> temporaryFolder;
  std::unique_ptr<Display> display;
  std::unique_ptr<Engine> engine;
  Vec2 pointer;
  std::int64_t frames = 0;
};
