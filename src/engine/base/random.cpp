/*
 * Turns a 64-bit state into repeatable numbers and keeps two generators for the whole process, the
 * cosmetic one seeded from the other.
 */
#include "engine/base/random.h"

namespace engine {

// SplitMix64: every seed is a good one, and neighbouring seeds give unrelated runs.
std::uint64_t Generator::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The top 53 bits fill a double exactly, so the largest result is 1 - 2^-53.
double Generator::Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

int Generator::Range(int from, int to) {
  if (to <= from) return from;
  // Widened first, because `to - from` can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{to} - from);
  return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

double Generator::Range(double from, double to) { return from + (to - from) * Value(); }

void Random::Seed(std::uint64_t seed) {
  Source() = Generator(seed);
  // Must follow the line above, or the cosmetic seed would come from the old run's state.
  Cosmetic() = Fork();
}

Generator& Random::Source() {
  static Generator source;
  return source;
}

Generator& Random::Cosmetic() {
  static Generator cosmetic;
  return cosmetic;
}

}  // namespace engine
