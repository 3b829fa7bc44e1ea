/*
 * Stores the moment of an action as text and compares it with the present to tell whether enough
 * seconds have passed.
 */
#include "core/ads/action_time.h"

#include <charconv>

#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/app/key_value_store.h"

namespace ActionTime {
namespace {

std::string KeyOf(const std::string& action) { return action + "_time"; }

std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  // Text that is read only in part is refused, so "12,5" does not pass as 12.
  if (std::from_chars(text.begin(), text.end(), value).ptr != text.end()) return std::nullopt;
  return value;
}

double StringToDouble(const std::string& target) {
  if (const std::optional<double> value = ParseDouble(target)) return *value;
  Log::Warning("ADS. Failed to parse string to double. Exception: \"{}\" is not a number", target);
  // A decimal comma is read as a point, so "12,5" gives 12.5; text that still fails counts as 0.
  return ParseDouble(Utils::ReplaceAll(target, ",", ".")).value_or(0);
}

}  // namespace

bool IsActionAvailable(const std::string& action, int time, bool availableFirstTime) {
  if (KeyValueStore::HasKey(KeyOf(action)))
    return Utils::TruncateToInt(GetCurrentTime() - GetActionTime(action)) >= time;
  if (!availableFirstTime) SetActionTime(action);
  return availableFirstTime;
}

void SetActionTime(const std::string& action) {
  KeyValueStore::SetString(KeyOf(action), fmt::format("{}", GetCurrentTime()));
}

double GetActionTime(const std::string& action) { return StringToDouble(KeyValueStore::GetString(KeyOf(action))); }

double GetCurrentTime() { return DateTimeUtility::GetNow().UnixSeconds(); }

}  // namespace ActionTime
