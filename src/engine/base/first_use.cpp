/*
 * Collects how long named pieces of work take, but only while watching is on. A Timer reads the
 * clock in Begin and books the difference when it is destroyed.
 */
#include "engine/base/first_use.h"

#include <algorithm>
#include <utility>

#include "engine/base/run_static.h"

namespace engine {
namespace {

struct Watched {
  bool on = false;
  std::vector<FirstUses::Cost> costs;
};

Watched& watched = RunStatic<Watched>();

}  // namespace

void FirstUses::Timer::Begin(std::string name) {
  what = std::move(name);
  // Read last, so that formatting the name is not counted.
  start = std::chrono::steady_clock::now();
}

FirstUses::Timer::~Timer() {
  // The name is empty when watching was off as the timer was made; its start was then never set.
  if (what.empty() || !watched.on) return;
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::vector<Cost>& costs = watched.costs;
  const auto same = std::ranges::find(costs, what, &Cost::what);
  if (same != costs.end()) {
    // Two timers of one name that took 2 and 3 milliseconds leave a single entry of 5.
    same->milliseconds += milliseconds;
  } else {
    costs.push_back({std::move(what), milliseconds});
  }
}

void FirstUses::Watch() { watched.on = true; }

bool FirstUses::Watching() { return watched.on; }

std::vector<FirstUses::Cost> FirstUses::Take() { return std::exchange(watched.costs, {}); }

}  // namespace engine
