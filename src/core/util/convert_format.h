/*
 * Offers small inline conversions between times, numbers, text and colours. Two functions exist in
 * both namespaces and differ: those in `Utils` give an `int` timestamp and a UTC date, those in
 * `ConvertFormat` a 64-bit timestamp and a local date.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/util/date_time.h"
#include "core/util/utils.h"

namespace Utils {

inline double ConvertToTimestampDouble(DateTime value) { return value.UnixSeconds(); }
inline int ConvertToTimestamp(DateTime value) { return TruncateToInt(value.UnixSeconds()); }
/// In UTC.
inline DateTime UnixTimeStampToDateTime(double unixTimeStamp) { return DateTime::FromUnixSeconds(unixTimeStamp); }

}  // namespace Utils

namespace bramwick::ConvertFormat {

inline std::string ConvertNumberToCurrency(int number) { return Utils::GetCurrencyNumberString(number); }
inline std::string ConvertTimToMS(int sec) { return DateTimeUtility::ToMinuteSecond(sec); }
inline std::string ConvertTimeToHMS(int sec) { return DateTimeUtility::ToHourMinuteSecond(sec); }
// The value is taken as UTC; a local time gives a count that is off by its offset. Fractions are
// dropped.
inline std::int64_t ConvertToTimestamp(DateTime value) { return static_cast<std::int64_t>(value.UnixSeconds()); }

/// In local time.
inline DateTime UnixTimeStampToDateTime(double unixTimeStamp) {
  // The offset is asked for the moment being converted, not for now, since daylight saving may
  // differ between the two. With an offset of 7200, a stamp of 0 reads 02:00.
  const Clock::Instant instant(std::chrono::milliseconds(std::llround(unixTimeStamp * 1000)));
  return DateTime::FromUnixSeconds(unixTimeStamp + static_cast<double>(Clock::UtcOffset(instant).count()));
}

/// The seconds from now to an event's end in UTC; 0 when either of its times cannot be read.
inline double GetRemainTime(std::string_view eventStartTime, std::string_view eventEndTime) {
  const std::optional<DateTime> end = DateTime::Parse(eventEndTime);
  // The start only has to be readable. Once the end has passed the result is negative.
  return end && DateTime::Parse(eventStartTime) ? *end - DateTimeUtility::GetUtcNow() : 0;
}

// 255 becomes 1; values outside 0 to 255 are not clamped.
constexpr Color ConvertColor(int r, int g, int b, int a = 255) { return {r / 255.0, g / 255.0, b / 255.0, a / 255.0}; }

}  // namespace bramwick::ConvertFormat

namespace bramwick::TransformExtension {

inline void SetPositionX(Entity& transform, double x) { transform.SetPosition({x, transform.Position().y}); }

}  // namespace bramwick::TransformExtension
