/*
 * Turns a size given as text into pixels, and works out which centred part of a window the game
 * draws in.
 */
#include "engine/app/window_size.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

Vec2 ParseWindowSize(std::string_view text) {
  constexpr int kSmallest = 240;
  constexpr int kLargest = 8192;
  const auto side = [&](std::string_view digits) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), pixels);
    // The end check refuses trailing characters, so "1280x720x2" fails on its second side,
    // "720x2".
    if (error != std::errc() || end != digits.end() || pixels < kSmallest || pixels > kLargest) {
      throw std::invalid_argument(
          fmt::format("the size \"{}\" is not WIDTHxHEIGHT with both from {} to {}", text, kSmallest, kLargest));
    }
    return pixels;
  };
  const std::size_t cross = text.find('x');
  // Without an "x" the second side is an empty text, which from_chars rejects, so "1280" throws
  // too.
  return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

ScreenFit FitScreen(glm::ivec2 window) {
  const glm::ivec2 whole = glm::max(window, 1);
  // Rounded down, so the screen never reaches past the window; a pixel of bar is less harm than a pixel cut off.
  const glm::ivec2 largest{static_cast<int>(std::floor(whole.y * kWidestAspect + 1e-9)),
                           static_cast<int>(std::floor(whole.x / kNarrowestAspect + 1e-9))};
  // Each side is capped by what the other allows: 1000x1000 gives 1000x750 with its corner at (0,
  // 125), and 3000x1000 gives 2333x1000 at (333, 0).
  const glm::ivec2 size = glm::max(glm::min(whole, largest), 1);
  return {.corner = (whole - size) / 2, .size = size};
}

}  // namespace engine
