/*
 * Builds the picture paths of a hue, such as "board/bottles/red_2" for state 2 of red, and lists
 * the base colours in the order of `kHues`.
 */
#include "scenes/level/templates/kit/style.h"

namespace looks {

Sprite Hue::In(std::string_view folder) const { return fmt::format("board/{}/{}", folder, name); }

Sprite Hue::In(std::string_view folder, int state) const { return fmt::format("board/{}/{}_{}", folder, name, state); }

std::vector<Color> RainbowColors() {
  std::vector<Color> colors;
  colors.reserve(kHues.size());
  for (const Hue& hue : kHues) colors.push_back(hue.base);
  return colors;
}

}  // namespace looks
