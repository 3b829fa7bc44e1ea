/*
 * Derives game time from counted frames, and the simulated calendar clock from that same count.
 * Without a simulation, calendar questions go to the system.
 */
#include "engine/base/time.h"

#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/base/run_static.h"

namespace engine {
namespace {

struct SimulatedClock {
  Clock::Instant start;
  std::int64_t startFrame = 0;
  std::chrono::seconds utcOffset{0};
};

auto& simulated = RunStatic<std::optional<SimulatedClock>>();

}  // namespace

void Time::Reset() {
  delta = kStep;
  now = 0;
  scale = 1;
  frame = 0;
}

void Time::Advance() {
  ++frame;
  // At scale 0.5, `now` grows by 1/120 while `frame` still rises by 1.
  delta = kStep * scale;
  now += delta;
}

Clock::Instant Clock::UtcNow() {
  using std::chrono::milliseconds;
  if (!simulated) return std::chrono::floor<milliseconds>(std::chrono::system_clock::now());
  using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
  // Rounded once from the whole frame count, so no error builds up: 1 frame gives 16 ms, 60 give
  // exactly 1000.
  return simulated->start + std::chrono::floor<milliseconds>(Frames(Time::Frame() - simulated->startFrame));
}

std::chrono::seconds Clock::UtcOffset(Instant at) {
  if (simulated) return simulated->utcOffset;
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&seconds, &local) != nullptr ? local.tm_gmtoff : 0);
}

// Storing the current frame makes the clock read exactly `utc` now.
void Clock::Simulate(Instant utc, std::chrono::seconds utcOffset) { simulated = {utc, Time::Frame(), utcOffset}; }

void Clock::Jump(std::chrono::milliseconds by) {
  if (!simulated) throw std::logic_error("only a simulated clock can be moved");
  // Only the start moves, so the frames already run still count.
  simulated->start += by;
}

}  // namespace engine
