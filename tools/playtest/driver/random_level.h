#pragma once

#include <cstdint>
#include <string>

#include "playtest/driver/text_board.h"

/// A level that the game accepts, with whatever obstacles, layers, walls, falls, rails, regions, specials and
/// generators the seed happens to throw together. It need not be one that can be won.
TextLevel RandomLevel(std::uint64_t seed);

/// The level as a C++ initialiser.
std::string AsSource(const TextLevel& level);
