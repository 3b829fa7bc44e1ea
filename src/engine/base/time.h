#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Game time in seconds. It moves in fixed steps, one a frame.
class Time {
 public:
  static constexpr double kStep = 1.0 / 60;

  static double Delta() { return delta; }
  static double Now() { return now; }
  static double UnscaledDelta() { return kStep; }
  static double UnscaledNow() { return static_cast<double>(frame) * kStep; }
  static std::int64_t Frame() { return frame; }

  static double Scale() { return scale; }
  /// Takes effect from the next frame. At 0, scaled waits and tweens stand still.
  static void SetScale(double value) { scale = value; }

 private:
  friend class Engine;
  static void Reset();
  static void Advance();

  static inline double delta = kStep;
  static inline double now = 0;
  static inline double scale = 1;
  static inline std::int64_t frame = 0;
};

/// The calendar clock: the system's, unless a test has put a simulated one in its place.
class Clock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  static Instant UtcNow();
  /// What the local time zone adds to UTC at the given moment.
  static std::chrono::seconds UtcOffset(Instant at = UtcNow());

  /// From here on the clock reads `utc` plus the frames run since, until the engine ends.
  static void Simulate(Instant utc, std::chrono::seconds utcOffset = {});
  /// Moves a simulated clock forward or back.
  static void Jump(std::chrono::milliseconds by);
};

}  // namespace engine
