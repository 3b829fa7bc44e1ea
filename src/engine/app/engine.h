#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace engine {

struct EngineOptions {
  std::filesystem::path dataFolder;
  std::uint64_t seed = 0;
  Vec2 screenSize{1280, 720};
  bool developer = false;
  std::string systemLocale = "en_US";
};

/// One run of the game, with or without a window. Only one exists at a time; when it ends, every object is
/// destroyed and every static is reset.
class Engine {
 public:
  /// Throws with one clear line when the data folder cannot be made or written.
  explicit Engine(EngineOptions options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// One frame: posted callbacks and input, start hooks, per-frame hooks, routines, tweens, late hooks, destruction.
  void Step();

  /// Queues an event for the next frame.
  void Push(const InputEvent& event);
  void Resize(Vec2 screenSize);
  /// Losing focus or being minimised. Runs the focus and pause hooks when the state changes.
  void SetPaused(bool paused);
  /// Runs the quit hooks, once, and destroys every object. An engine that ends without this is like a killed program.
  void Quit();

  bool IsPaused() const { return paused; }
  /// The game has called `App::Quit`.
  bool WantsToQuit() const;

  /// A hash of the time, the random source and every object.
  std::uint64_t StateHash() const;

 private:
  bool paused = false;
  bool hasQuit = false;
};

}  // namespace engine
