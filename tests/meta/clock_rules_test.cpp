/*
 * Moves the game's clock to chosen UTC moments and checks what the pack offers, daily gifts,
 * countdowns and returning lives make of them. Packs go by the UTC calendar and gifts by local
 * midnight, so several tests run with an offset that sets the two dates apart. Some tests ask the
 * rules directly, others read the texts and buttons of the running game.
 */
#include "core/text/custom_localization.h"
#include "meta/daily/daily_rules.h"
#include "meta/meta_fixture.h"
#include "meta/offers/pack_rules.h"

using namespace std::chrono_literals;

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 86400;

TEST(PackRules, WeeklyAndMonthlyOffersGoByTheUtcCalendar) {
  struct Case {
    DateTime utc;
    int week;
    double weeklyLeft;  ///< 0 while it is not on offer.
    double monthlyLeft;
  };
  // Weeks begin on Monday and the one holding 1 January is week 1, so Sunday 1 January 2023 is
  // week 1 and the next day week 2. The weekly pack is offered from Friday to Sunday: Friday 14
  // March has 3 days left. The monthly one starts on the 20th: 20 March has 12 days left until
  // April.
  const Case cases[] = {
      {{2025, 3, 13, 23, 59}, 11, 0, 0},
      {{2025, 3, 14}, 11, 3 * kDay, 0},
      {{2025, 3, 16, 20}, 11, 4 * kHour, 0},
      {{2025, 3, 17}, 12, 0, 0},
      {{2025, 3, 19, 23, 59}, 12, 0, 0},
      {{2025, 3, 20}, 12, 0, 12 * kDay},
      {{2024, 2, 29, 18}, 9, 0, 6 * kHour},
      {{2022, 12, 31, 23}, 53, 25 * kHour, kHour},
      {{2023, 1, 1}, 1, kDay, 0},
      {{2023, 1, 2}, 2, 0, 0},
  };
  // At eleven hours behind, 14 March 00:00 UTC is still 13:00 on the 13th locally, so a rule that
  // read local time would fail.
  GameDriver game({.utcOffset = -11h});
  MakeRegular(Record());
  for (const Case& at : cases) {
    SCOPED_TRACE(at.utc.ToString());
    SetClock(at.utc);
    EXPECT_EQ(WeeklyPackUtility::GetWeekOfYear(), at.week);
    EXPECT_EQ(WeeklyPackUtility::Available() ? WeeklyPackUtility::GetRemainingTimeInSeconds() : 0, at.weeklyLeft);
    EXPECT_EQ(MonthlyPackUtility::Available() ? MonthlyPackUtility::GetRemainingTimeInSeconds() : 0, at.monthlyLeft);
  }

  // A Friday after the 20th lies within both offers, so only the level can hold them back.
  SetClock({2025, 3, 21});
  Record().match3Data.level = 14;
  EXPECT_FALSE(WeeklyPackUtility::Available() || MonthlyPackUtility::Available());
}

TEST(PackRules, TheStarterPackComesAtLevelTenAndItsCountdownBeginsAnew) {
  GameDriver game;
  Record().match3Data.level = 9;
  EXPECT_FALSE(StarterPackUtility::Available());
  Record().match3Data.level = 10;
  EXPECT_TRUE(StarterPackUtility::Available());

  // The countdown is one day from noon. After 23 hours one hour is left; 70 minutes later it has
  // been over for ten minutes, so a new day starts at 12:10 on 1 January and ends at 12:10 on the
  // 2nd.
  SetClock({2025, 12, 31, 12});
  EXPECT_EQ(StarterPackUtility::GetRemainingTimeInSeconds(), kDay);
  Clock::Jump(23h);
  EXPECT_EQ(StarterPackUtility::GetRemainingTimeInSeconds(), kHour);
  Clock::Jump(70min);
  EXPECT_EQ(StarterPackUtility::GetRemainingTimeInSeconds(), kDay);
  EXPECT_EQ(Record().starterPackExpiredTime, "2026-01-02 12:10:00");
}

TEST(PackRules, TheUsualPriceIsWrittenLikeTheRealOne) {
  EXPECT_EQ(PriceBeforeDiscount("$4.99", 50), "$9.98");
  // The price is divided by the share still paid: 1.99 / 0.4 = 4.975, written as 4.98.
  EXPECT_EQ(PriceBeforeDiscount("€1.99", 60), "€4.98");
  EXPECT_EQ(PriceBeforeDiscount("$5.00", 50), "$10.00");
  EXPECT_EQ(PriceBeforeDiscount("0,29 €", 50), "0,58 €");
  // This comma groups thousands and is dropped: 1200 / 0.3 = 4000. In "0,29 €" it is the decimal
  // mark and stays.
  EXPECT_EQ(PriceBeforeDiscount("¥1,200", 70), "¥4000");
  EXPECT_EQ(PriceBeforeDiscount("free", 50), std::nullopt);
}

TEST(PackButtons, CountDownInDaysThenHoursAndHideAtTheEnd) {
  GameDriver game;
  // Saturday 21:30 is 26.5 hours before Monday, shown as one day and two hours with the minutes
  // cut off.
  SetClock({2025, 3, 15, 21, 30});
  game.ReachHome(MakeRegular);
  EXPECT_FALSE(IsShown("monthly_pack"));
  EXPECT_EQ(TextAt("weekly_pack/face/caption/text"), "1d:02h");
  SetClock({2025, 3, 16, 23, 59, 50});
  game.Step();
  EXPECT_EQ(TextAt("weekly_pack/face/caption/text"), "00:00:09");
  game.Run(11);
  EXPECT_FALSE(IsShown("weekly_pack"));
}

TEST(DailyGifts, ComeBackAtLocalMidnightAndNotAtUtcMidnight) {
  GameDriver game({.utcOffset = 13h});
  game.PassConsent();
  game.Run(1);
  // At UTC+13 this is 12:59 on the 31st, and the next local midnight falls at 11:00 UTC. At 10:59
  // the UTC date has changed but the local one has not.
  SetClock({2025, 12, 30, 23, 59});
  ASSERT_TRUE(DailyBonusUtility::Available() && SpinUtility::Available());
  DailyBonusUtility::SaveLastReceiveTimeAsPresent();
  SpinUtility::UseSpin();

  SetClock({2025, 12, 31, 10, 59});
  EXPECT_FALSE(DailyBonusUtility::Available() || SpinUtility::Available());
  EXPECT_EQ(SecondsToLocalMidnight(), 60);
  SetClock({2025, 12, 31, 11, 1});
  EXPECT_TRUE(DailyBonusUtility::Available() && SpinUtility::Available());

  SetClock({2025, 12, 28});
  EXPECT_FALSE(DailyBonusUtility::Available()) << "setting the clock back gives no gift";
}

TEST(DailyGifts, APopupThatWaitsForTomorrowClosesAtLocalMidnight) {
  GameDriver game({.utcOffset = -10h});
  game.ReachHome();
  for (const PopupType type : {PopupType::PopupDailyBonus, PopupType::PopupSpin, PopupType::PopupDailyQuest}) {
    // Local midnight is 10:00 UTC here, five seconds away. Each round sets the clock back and uses
    // up the gifts again, so that the popup has something to wait for.
    SetClock({2025, 4, 1, 9, 59, 55});
    DailyBonusUtility::SaveLastReceiveTimeAsPresent();
    SpinUtility::UseSpin();
    game.OpenPopup(type);
    EXPECT_EQ(TextAt("timer/text"), "00:00:04") << NameOf(type);
    game.Run(5);
    EXPECT_EQ(game.TopPopupType(), PopupType::None) << NameOf(type);
  }
}

TEST(CurrencyBar, ALifeComesBackOnceWithTheStoreOpenOverTheBar) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) { record.stamina.Add(-2); });
  ASSERT_TRUE(game.TapNamed("currency/lives") && game.WaitForPopup(PopupType::PopupStaminaStore));
  // With the twelve seconds below this passes the 30 minutes a life takes. The bar and the store
  // both show the countdown, yet only one life may be added, from 3 to 4.
  Clock::Jump(29min + 50s);
  game.Run(12);
  EXPECT_EQ(Record().stamina.count, 4);
  EXPECT_EQ(TextAt("pill/icon/count"), "4");
  EXPECT_EQ(TextAt("main/timer/text"), TextAt("lives/face/pill/text"));

  Clock::Jump(30min);
  game.Step();
  EXPECT_TRUE(IsShown("pill/full"));
  EXPECT_FALSE(game.TapNamed("refill", 0.1)) << "there is nothing left to sell";
  ASSERT_TRUE(game.TapNamed("main/close"));
  ASSERT_TRUE(game.TapNamed("currency/lives"));
  EXPECT_EQ(game.TopPopupType(), PopupType::None);
  EXPECT_EQ(game.ToastText(), CustomLocalization::TextOf("lives_full_toast")) << "a full bar says so";
}

}  // namespace
