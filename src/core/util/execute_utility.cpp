/*
 * Wraps three kinds of waiting around one routine, `RunAfter`, which `caller` runs and which calls
 * the action once the wait is over.
 */
#include "core/util/execute_utility.h"

namespace ExecuteUtility {
namespace {

// Taken by value: the routine outlives the function that started it, and references would dangle.
Routine RunAfter(Waiting wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

}  // namespace

RoutineHandle ExecuteAfterSeconds(Component* caller, double time, std::function<void()> action) {
  return caller->StartRoutine(RunAfter(Seconds(time), std::move(action)));
}

RoutineHandle ExecuteNextFrame(Component* caller, std::function<void()> action) {
  return caller->StartRoutine(RunAfter(NextFrame(), std::move(action)));
}

RoutineHandle ExecuteWithCondition(Component* caller, std::function<bool()> condition, std::function<void()> action) {
  return caller->StartRoutine(RunAfter(Until(std::move(condition)), std::move(action)));
}

}  // namespace ExecuteUtility
