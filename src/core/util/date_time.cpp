/*
 * Does calendar arithmetic on one count of milliseconds since 1970, from which year, month and day
 * are worked out on demand. Shifts pass through `FromUnixSeconds`, which holds them within years 1
 * to 9999. No time zone is stored: `GetNow` simply adds the local offset to the count.
 */
#include "core/util/date_time.h"

#include <array>
#include <charconv>

#include "core/prelude.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"

namespace chrono = std::chrono;

// Nothing is checked here: an hour of 25 runs on to 01:00 of the next day. `Parse` tests its
// numbers before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : time(chrono::sys_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second)) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
  // Kept within the years that the text form can hold.
  static const double earliest = DateTime().UnixSeconds();
  static const double latest = DateTime(9999, 12, 31, 23, 59, 59).UnixSeconds();
  DateTime result;
  // Clamping comes before the multiplication, so a huge input cannot overflow the rounding.
  const auto milliseconds = std::llround(std::clamp(seconds, earliest, latest) * 1000);
  result.time = decltype(time)(chrono::milliseconds(milliseconds));
  return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0000-00-00 00:00:00";
  const auto fits = [](char letter, char wanted) {
    return wanted == '0' ? letter >= '0' && letter <= '9' : letter == wanted;
  };
  // This compares the length too, so "2025-3-12 10:00:00" fails, and the loop below can count on
  // digits in every field.
  if (!std::ranges::equal(text, kPattern, fits)) return std::nullopt;

  std::array<int, 6> numbers{};
  const char* next = text.data();
  // Adding 1 steps over the separator; otherwise the dash before the month would be read as a
  // minus sign. After the seconds there is none, and the `min` keeps `next` from passing the end.
  for (int& number : numbers) next = std::min(std::from_chars(next, text.end(), number).ptr, text.end() - 1) + 1;
  const auto [year, month, day, hour, minute, second] = numbers;
  // The pattern admits "2025-02-30"; `ok` turns it down.
  if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(Calendar()).c_encoding()); }

// Noon on February 1 is 31.5 days after the year began, which is cut to 31 and gives 32.
int DateTime::DayOfYear() const { return static_cast<int>((*this - DateTime(Year(), 1, 1)) / kSecondsPerDay) + 1; }

DateTime DateTime::Date() const { return {Year(), Month(), Day()}; }

DateTime DateTime::AddMonths(int months) const {
  const chrono::year_month_day moved = Calendar() + chrono::months(months);
  DateTime result;
  // Adding months leaves the day alone: January 31 plus one month is February 31, which is not
  // `ok` and becomes the 28th or 29th. The time of day is put back afterwards.
  result.time = moved.ok() ? chrono::sys_days(moved) : chrono::sys_days(moved.year() / moved.month() / chrono::last);
  return result.AddSeconds(SecondsOfDay());
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {}", Year(), Month(), Day(),
                     DateTimeUtility::ToHourMinuteSecond(static_cast<int>(SecondsOfDay())));
}

namespace DateTimeUtility {

DateTime GetUtcNow() {
  return DateTime::FromUnixSeconds(chrono::duration<double>(Clock::UtcNow().time_since_epoch()).count());
}

DateTime GetNow() { return GetUtcNow().AddSeconds(static_cast<double>(Clock::UtcOffset().count())); }

DateTime Get(std::string_view s) { return DateTime::Parse(s).value_or(DateTime()); }

// Wednesday 2025-03-12 is day 3 and gives Sunday 2025-03-09.
DateTime LastOfWeek(DateTime dt) { return dt.Date().AddDays(-dt.DayOfWeek()); }

std::string ToMinuteSecond(int totalSecond) { return fmt::format("{:02}:{:02}", totalSecond / 60, totalSecond % 60); }

std::string ToHourMinuteSecond(int totalSecond) {
  // 93784 seconds are 26 hours and 184 seconds, so "26:03:04".
  return fmt::format("{:02}:{}", totalSecond / kSecondsPerHour, ToMinuteSecond(totalSecond % kSecondsPerHour));
}

std::string ToDayHour(double totalSecond) {
  // 277200 seconds are 77 hours, which read as 3 days and 5 hours.
  const auto hours = static_cast<std::int64_t>(totalSecond / kSecondsPerHour);
  const std::string pattern = CustomLocalization::Get("time_days_hours").value_or("{0}d:{1}h");
  // Not a format string: a stray brace in a translation would throw.
  const std::string withDays = Utils::ReplaceAll(pattern, "{0}", std::to_string(hours / 24));
  return Utils::ReplaceAll(withDays, "{1}", fmt::format("{:02}", hours % 24));
}

}  // namespace DateTimeUtility
