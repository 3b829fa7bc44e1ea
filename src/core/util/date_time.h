#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

/// What a calendar and a clock read, to the millisecond. Whether that is UTC or local time is the holder's to know.
class DateTime {
 public:
  /// The earliest date: year 1, January 1. Every rule takes it as long past.
  DateTime() : DateTime(1, 1, 1) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(double seconds);
  /// Reads what `ToString` writes.
  static std::optional<DateTime> Parse(std::string_view text);

  int Year() const { return static_cast<int>(Calendar().year()); }
  int Month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
  int Day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;
  /// From 1.
  int DayOfYear() const;
  /// The midnight at which this day began.
  DateTime Date() const;
  double SecondsOfDay() const { return *this - Date(); }
  double UnixSeconds() const { return std::chrono::duration<double>(time.time_since_epoch()).count(); }

  DateTime AddSeconds(double seconds) const { return FromUnixSeconds(UnixSeconds() + seconds); }
  DateTime AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;

  /// "2025-03-12 10:00:00", the form in which the player record stores times.
  std::string ToString() const;

  /// The seconds between two times.
  double operator-(const DateTime& earlier) const { return std::chrono::duration<double>(time - earlier.time).count(); }
  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::year_month_day Calendar() const { return std::chrono::floor<std::chrono::days>(time); }

  std::chrono::sys_time<std::chrono::milliseconds> time;
};

namespace DateTimeUtility {

DateTime GetUtcNow();
DateTime GetNow();
/// A stored time; the earliest date when the text is empty or cannot be read.
DateTime Get(std::string_view s);
/// The midnight at which the week of `dt` began; weeks begin on Sunday.
DateTime LastOfWeek(DateTime dt);

/// "04:05"; the minutes go past 59.
std::string ToMinuteSecond(int totalSecond);
/// "26:00:00".
std::string ToHourMinuteSecond(int totalSecond);
/// "3d:05h".
std::string ToDayHour(double totalSecond);

}  // namespace DateTimeUtility
