#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// A shipped picture, by name: `Sprite("ui/panel")`. Cheap to copy and valid for the life of the process.
/// Its measures are known without a window; its pixels load when it is first drawn.
class Sprite {
 public:
  /// No picture.
  Sprite() = default;
  /// An unknown name is reported as a failure and gives no picture, as the empty name does silently.
  Sprite(std::string_view name);
  Sprite(const char* name) : Sprite(std::string_view(name)) {}
  Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

  static bool Exists(std::string_view name);

  explicit operator bool() const { return index >= 0; }
  bool operator==(const Sprite&) const = default;

  const std::string& Name() const;
  /// In game units.
  Vec2 Size() const;
  /// Where the picture lies around its pivot.
  Rect Bounds() const;
  /// Whether a point, measured from the pivot, lies on what is drawn.
  bool OutlineContains(Vec2 point) const;
  /// The part of `Bounds` that holds what is drawn, shadows and glows left out. Reads the pixels the first time.
  Rect SolidBounds() const;

  /// Asks for the pixels to be loaded ahead of their first use.
  void Preload() const;
  /// The same for every picture whose name begins with `prefix`, such as "characters/maya/".
  static void PreloadAll(std::string_view prefix);
  /// Drops the preloads that have not begun, as the scene that asked for them is gone.
  static void ForgetPreloads();
  /// Starts decoding the pixels on another thread for a screen of that many pixels, even before there is a window.
  void DecodeAhead(Vec2 screenPixels) const;

  /// Its place in the picture index; -1 for no picture.
  int Index() const { return index; }

 private:
  int index = -1;
};

}  // namespace engine
