/*
 * Fits the game's screen into windows of many shapes and checks its size, its place and the bars
 * around it.
 */
#include "engine/app/window_size.h"

#include <gmock/gmock.h>

namespace {

using engine::FitScreen;
using engine::ScreenFit;

// Whatever size the window system gives, the whole screen lies inside the window, in a shape from 4:3 to 21:9, with
// equal bars on either side of it.
TEST(ScreenFit, TheWholeScreenShowsInsideBarsInAnyWindow) {
  struct Case {
    glm::ivec2 window;
    glm::ivec2 size;
  };
  // A window too tall loses height, as 500 * 3 / 4 = 375, and one too wide loses width, as 400 *
  // 21 / 9 = 933.3, cut to 933.
  const std::vector<Case> cases{
      {{500, 800}, {500, 375}},
      {{1024, 768}, {1024, 768}},
      {{1280, 720}, {1280, 720}},
      {{2520, 1080}, {2520, 1080}},
      {{3440, 1440}, {3360, 1440}},
      {{2560, 1080}, {2520, 1080}},
      {{640, 360}, {640, 360}},
      {{1000, 1000}, {1000, 750}},
      {{5000, 400}, {933, 400}},
      {{1, 1}, {1, 1}},
      {{0, 0}, {1, 1}},
      {{241, 240}, {241, 180}},
  };
  for (const Case& window : cases) {
    SCOPED_TRACE(testing::Message() << window.window.x << "x" << window.window.y);
    const ScreenFit fit = FitScreen(window.window);
    EXPECT_EQ(std::pair(fit.size.x, fit.size.y), std::pair(window.size.x, window.size.y));
    // An empty window counts as one pixel each way, so the fitted size is never zero.
    const glm::ivec2 whole = glm::max(window.window, 1);
    EXPECT_TRUE(fit.corner.x >= 0 && fit.corner.y >= 0);
    EXPECT_TRUE(fit.corner.x + fit.size.x <= whole.x && fit.corner.y + fit.size.y <= whole.y);
    // An odd remainder cannot be halved, so the two bars may differ by one pixel.
    EXPECT_LE(std::abs((whole.x - fit.size.x) - 2 * fit.corner.x), 1);
    EXPECT_LE(std::abs((whole.y - fit.size.y) - 2 * fit.corner.y), 1);
    // In a tiny window whole pixels cannot keep the shape: 1 by 1 has an aspect of 1, below the
    // narrowest allowed.
    if (fit.size.y > 100) {
      const double aspect = static_cast<double>(fit.size.x) / fit.size.y;
      EXPECT_GE(aspect, engine::kNarrowestAspect - 1e-9);
      EXPECT_LE(aspect, engine::kWidestAspect + 1e-9);
    }
  }
}

}  // namespace
