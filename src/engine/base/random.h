#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers with every standard library.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t Next();
  /// In [0, 1).
  double Value();
  /// In [from, to); `from` when that is empty.
  int Range(int from, int to);
  double Range(double from, double to);

  std::uint64_t State() const { return state; }

 private:
  std::uint64_t state;
};

/// The one seeded source that the game's rules draw from.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  static double Value() { return Source().Value(); }
  static int Range(int from, int to) { return Source().Range(from, to); }
  static double Range(double from, double to) { return Source().Range(from, to); }
  /// A generator of the caller's own, seeded from this source.
  static Generator Fork() { return Generator(Source().Next()); }

  static Generator& Source();
  /// For what is only seen or heard, so that changing an effect never changes which gems fall.
  static Generator& Cosmetic();
};

}  // namespace engine
