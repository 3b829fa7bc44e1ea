#pragma once

#include <glm/vec2.hpp>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Reads a window size written as "1280x720". Throws with the reason when it is not one.
Vec2 ParseWindowSize(std::string_view text);

/// The narrowest and widest shapes that the game draws in; a window of another shape gets bars.
inline constexpr double kNarrowestAspect = 4.0 / 3;
inline constexpr double kWidestAspect = 21.0 / 9;

/// Where the game draws in a window of so many pixels.
struct ScreenFit {
  glm::ivec2 corner{0};  ///< from the window's lower left corner
  glm::ivec2 size{1};
};

/// The largest rectangle of a shape from 4:3 to 21:9 that fits the window, centred: the whole window when its own
/// shape is in that range. Any window of at least one pixel gets a screen of at least one pixel.
ScreenFit FitScreen(glm::ivec2 window);

}  // namespace engine
