#pragma once

#include <string>

#include "engine/base/math.h"

namespace engine {

enum class Key { Back, Backspace, Enter, Space };

/// What a window, or a test in its place, tells the engine.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text };

  Kind kind = Kind::PointerMove;
  Vec2 position;  ///< In screen pixels, from the bottom left.
  Key key = Key::Back;
  std::string text;  ///< Typed characters, in UTF-8.
};

/// The state of the one pointer and the keys in this frame. A press and its release never share a frame.
class Input {
 public:
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  /// True from the frame of the press to the one before the release.
  static bool PointerHeld();
  static bool PointerWentUp();

  static bool KeyWentDown(Key key);
  static const std::string& TypedText();

 private:
  friend class Engine;
  static void Queue(const InputEvent& event);
  static void BeginFrame();
  static void ApplyShields();
};

}  // namespace engine
