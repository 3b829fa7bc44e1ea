#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Reads a window size written as "1280x720". Throws with the reason when it is not one.
Vec2 ParseWindowSize(std::string_view text);

}  // namespace engine
