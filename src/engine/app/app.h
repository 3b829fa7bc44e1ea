#pragma once

#include <filesystem>

#include "engine/base/action.h"
#include "engine/base/math.h"

namespace engine {

/// The running program, as the game sees it.
class App {
 public:
  static const std::filesystem::path& DataFolder();
  /// Whether developer buttons and scenes exist.
  static bool IsDeveloper();
  /// The user's locale, such as "vi_VN".
  static const std::string& SystemLocale();
  /// Runs `action` at the start of the next frame. Outside services answer through this.
  static void Post(Action<> action);
  /// Asks for the program to end after this frame.
  static void Quit();
};

/// The window's surface in pixels, with the origin at the bottom left.
class Screen {
 public:
  static Vec2 Size();
  static int Width() { return static_cast<int>(Size().x); }
  static int Height() { return static_cast<int>(Size().y); }
  static double Aspect() { return Size().x / Size().y; }
};

}  // namespace engine
