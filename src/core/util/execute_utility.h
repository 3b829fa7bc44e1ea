#pragma once

#include <functional>

#include "core/prelude.h"

/// Runs an action later, on a routine of `caller`: never, if its object is deactivated or destroyed first.
namespace ExecuteUtility {

RoutineHandle ExecuteAfterSeconds(Component* caller, double time, std::function<void()> action);
RoutineHandle ExecuteNextFrame(Component* caller, std::function<void()> action);
/// The condition is tested once a frame, from the next frame on.
RoutineHandle ExecuteWithCondition(Component* caller, std::function<bool()> condition, std::function<void()> action);

}  // namespace ExecuteUtility
