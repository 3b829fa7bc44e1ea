#pragma once

#include <string>

/// When something was last done, kept in the key-value store as seconds on the local clock under its name + "_time".
namespace ActionTime {

/// Whether at least `time` seconds have passed. An action that was never done is available if `availableFirstTime`
/// is set; otherwise its wait begins now.
bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime);
void SetActionTime(const std::string& action);
/// 0 when there is none.
double GetActionTime(const std::string& action);
double GetCurrentTime();

}  // namespace ActionTime
