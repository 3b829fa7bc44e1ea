#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// Folds values into one number by which two runs can be compared.
class Hasher {
 public:
  void Add(std::integral auto number) {
    hash = std::rotl((hash ^ static_cast<std::uint64_t>(number)) * 0x9e3779b97f4a7c15, 29);
  }
  void Add(double number) { Add(std::bit_cast<std::uint64_t>(number + 0.0)); }  // + 0.0 makes -0 and 0 alike.
  void Add(Vec2 vector) {
    Add(vector.x);
    Add(vector.y);
  }
  void Add(std::string_view text) {
    Add(text.size());
    for (const char letter : text) Add(letter);
  }

  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = 1;
};

}  // namespace engine
