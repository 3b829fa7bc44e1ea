#pragma once

#include <chrono>
#include <utility>

#include "engine/base/time.h"

/// Tells when the calendar clock has moved to another second, whether by running or over a pause.
class SecondTicker {
 public:
  bool HasTicked() {
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::Clock::UtcNow());
    return std::exchange(last, now) != now;
  }

 private:
  std::chrono::sys_seconds last;
};
