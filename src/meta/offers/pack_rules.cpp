#include "meta/offers/pack_rules.h"

#include <fmt/format.h>

#include <cmath>

#include "core/player/player_data.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"

using DateTimeUtility::GetUtcNow;

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kFriday = 4;
constexpr int kFirstMonthlyDay = 20;

bool HasReachedLevel(int level) { return PlayerData::current->match3Data.level >= level; }
int DaysSinceMonday(DateTime time) { return (time.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek; }

}  // namespace

namespace StarterPackUtility {

bool Available() { return HasReachedLevel(match3LevelToShow) && !PlayerData::current->purchasedStartPack; }

int GetRemainingTimeInSeconds() {
  if (PlayerData::current == nullptr) return expiredDuration;
  const double left = DateTimeUtility::Get(PlayerData::current->starterPackExpiredTime) - GetUtcNow();
  if (left > 0) return Utils::TruncateToInt(left);
  SaveExpireTime();
  return expiredDuration;
}

void SaveExpireTime() {
  PlayerData::current->starterPackExpiredTime = GetUtcNow().AddSeconds(expiredDuration).ToString();
}

}  // namespace StarterPackUtility

namespace WeeklyPackUtility {

bool Available() {
  return DaysSinceMonday(GetUtcNow()) >= kFriday && PlayerData::current->weeklyPackPurchaseNo != GetWeekOfYear() &&
         HasReachedLevel(match3LevelToShow);
}

int GetWeekOfYear() {
  const DateTime now = GetUtcNow();
  return (now.DayOfYear() - 1 + DaysSinceMonday(DateTime(now.Year(), 1, 1))) / kDaysPerWeek + 1;
}

double GetRemainingTimeInSeconds() {
  const DateTime now = GetUtcNow();
  return now.Date().AddDays(kDaysPerWeek - DaysSinceMonday(now)) - now;
}

}  // namespace WeeklyPackUtility

namespace MonthlyPackUtility {

bool Available() {
  return GetUtcNow().Day() >= kFirstMonthlyDay && PlayerData::current->monthlyPackPurchaseNo != GetMonthOfYear() &&
         HasReachedLevel(match3LevelToShow);
}

int GetMonthOfYear() { return GetUtcNow().Month(); }

double GetRemainingTimeInSeconds() {
  const DateTime now = GetUtcNow();
  return DateTime(now.Year(), now.Month(), 1).AddMonths(1) - now;
}

}  // namespace MonthlyPackUtility

std::optional<std::string> PriceBeforeDiscount(std::string_view price, double discountPercent) {
  constexpr std::string_view kDigits = "0123456789";
  const std::size_t begin = price.find_first_of(kDigits);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = price.find_last_of(kDigits) + 1;
  const std::string_view number = price.substr(begin, end - begin);

  // Counted in the smallest unit shown, the number keeps its decimals. Three digits after a mark are thousands.
  double units = 0;
  for (const char letter : number) {
    if (kDigits.find(letter) != std::string_view::npos) units = units * 10 + (letter - '0');
  }
  const std::size_t mark = number.find_last_of(".,");
  const std::size_t afterMark = mark == std::string_view::npos ? 0 : number.size() - mark - 1;
  const std::size_t decimals = afterMark == 3 ? 0 : afterMark;
  std::string before = fmt::format("{:0{}.0f}", std::round(units * 100 / (100 - discountPercent)), decimals + 1);
  if (decimals > 0) before.insert(before.size() - decimals, 1, number[mark]);
  return fmt::format("{}{}{}", price.substr(0, begin), before, price.substr(end));
}
