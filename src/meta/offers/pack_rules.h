#pragma once

#include <optional>
#include <string>
#include <string_view>

// When the three timed packs are on offer to `PlayerData::current`. All of them go by UTC.

/// Until it is bought, with a countdown that begins anew every day.
namespace StarterPackUtility {
constexpr int match3LevelToShow = 10;
constexpr int expiredDuration = 86400;
bool Available();
/// Begins a new countdown when none is running.
int GetRemainingTimeInSeconds();
void SaveExpireTime();
}  // namespace StarterPackUtility

/// From Friday to Sunday, once a week.
namespace WeeklyPackUtility {
constexpr int match3LevelToShow = 15;
bool Available();
/// Weeks begin on Monday, and the first is the one with January 1.
int GetWeekOfYear();
double GetRemainingTimeInSeconds();
}  // namespace WeeklyPackUtility

/// From the 20th on, once a month.
namespace MonthlyPackUtility {
constexpr int match3LevelToShow = 15;
bool Available();
int GetMonthOfYear();
double GetRemainingTimeInSeconds();
}  // namespace MonthlyPackUtility

/// The price before a discount, written as `price` is: "$9.98" for "$4.99" at 50. Nothing when it holds no number.
std::optional<std::string> PriceBeforeDiscount(std::string_view price, double discountPercent);
