/*
 * Plays the daily bonus, the free gems and the prize wheel through their popups, and compares the
 * record and the visible texts with what should have been paid. Claims and purchases are often
 * tapped twice to show that they count once. Clock jumps stand for waiting, and one test restarts
 * the game to see that a bought spin is kept.
 */
#include "meta/daily/daily_rules.h"
#include "meta/daily/popup_free_gem_ads.h"
#include "meta/meta_fixture.h"
#include "meta/rewards/popup_reward.h"
#include "scenes/popups/prize_pictures.h"

using namespace std::chrono_literals;

namespace {

TEST(DailyBonus, AWeekPaysEachGiftOnceAndBeginsAgain) {
  GameDriver game;
  game.ReachHome();
  // Picked by day % 3, so the days without an ad take turns: day 1 taps the gift itself, day 2
  // closes the popup and day 3 uses the claim button. Closing must pay as well.
  const std::array plainClaims{"buttons/claim", "today", "main/close"};
  for (std::size_t day = 1; day <= 8; ++day) {
    ASSERT_TRUE(game.TapNamed("daily_bonus") && game.WaitForPopup(PopupType::PopupDailyBonus));
    DoubleTap(game, day == 6 ? "buttons/double" : plainClaims.at(day % 3));
    if (day == 6) ASSERT_TRUE(game.WatchAd());
    CollectReward(game);
    if (day == 6) EXPECT_NEAR(Record().stamina.GetInfinityRemainingTime(), 3600, 10);

    // On a second visit the same day, neither the gift nor the close button may pay again; a
    // reward popup would also get in the way of the next round.
    game.OpenPopup(PopupType::PopupDailyBonus);
    EXPECT_FALSE(IsShown("buttons/claim"));
    ASSERT_TRUE(game.TapNamed("today") && game.TapNamed("main/close"));
    // Three days pass after the third claim. The totals below hold only if missed days neither
    // skip a gift nor start the week over.
    Clock::Jump(day == 3 ? 72h : 24h);
  }
  // A new record starts with 500 coins, as the test without ads also shows.
  EXPECT_EQ(Record().cointCount, 500 + 300 + 1000 + 300);
  EXPECT_EQ(TextAt("gems/face/pill/text"), "60");
  EXPECT_THAT(Record().match3Data.ingameBooster, testing::ElementsAre(6, 4, 2, 2, 2));
  EXPECT_THAT(Record().match3Data.headStartBoosterCounts, testing::ElementsAre(4, 2, 2));
  EXPECT_EQ(game.EventCount("Feature_selected_retention_day7"), 1);
}

TEST(DailyGifts, WithoutAnAdNothingIsPaidAndEveryPopupStillCloses) {
  GameDriver game;
  game.Faults().noAdFill = true;
  game.ReachHome();
  game.OpenPopup(PopupType::PopupDailyBonus);
  ASSERT_TRUE(game.TapNamed("main/close"));
  game.OpenPopup(PopupType::PopupFreeGemAds);
  ASSERT_TRUE(game.TapNamed("main/watch") && game.TapNamed("main/close"));
  EXPECT_EQ(game.TopPopupType(), PopupType::None);
  EXPECT_EQ(std::pair(Record().cointCount, Record().gemCount), std::pair(500, 0));
  // The event is recorded although no ad could be shown.
  EXPECT_EQ(game.EventCount("Free_gem_ads"), 1);
}

TEST(FreeGems, TheLadderWrapsAndAnAdClosedEarlyLeavesThePopupClosable) {
  GameDriver game;
  // The counter runs from 0 to 6, so this is the last step. It pays 20, the counter wraps to the
  // first step for 2 more, and the second step is then marked as today's.
  game.ReachHome([](PlayerData& record) { record.freeGemAdCounter = 6; });
  ASSERT_TRUE(game.TapNamed("free_gems") && game.WaitForPopup(PopupType::PopupFreeGemAds));
  for (const char* balance : {"20", "22"}) {
    DoubleTap(game, "main/watch");
    ASSERT_TRUE(game.WatchAd());
    game.Run(2);
    EXPECT_EQ(TextAt("PopupFreeGemAds/gems/text"), balance);
  }
  EXPECT_TRUE(IsShown("step2/today"));
  ASSERT_TRUE(game.TapNamed("main/watch") && game.CloseAdEarly() && game.TapNamed("main/close"));
  EXPECT_EQ(game.TopPopupType(), PopupType::None);
  EXPECT_EQ(Record().gemCount, 22);

  // The ad closed early neither paid nor moved the ladder, so the second step is still due and its
  // 3 gems bring 22 to 25.
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupFreeGemAds).As<PopupFreeGemAds>()->AutoReward();
  game.Run(2);
  EXPECT_EQ(Record().gemCount, 25);
}

TEST(Spin, ThePictureUnderTheNeedleIsThePrize) {
  GameDriver game;
  game.ReachHome();
  game.OpenPopup(PopupType::PopupSpin);
  const Ref<Entity> face = Driver::FindNamed("wheel/face").at(0);
  const Vec2 needle = Driver::FindNamed("wheel/needle").at(0)->Position();
  const auto distance = [&](const Entity* prize) { return SquaredDistance(prize->Find("icon")->Position(), needle); };
  for (double angle = 0.5; angle < 720; angle += 11) {
    // The samples cover two full turns and end in .75, so none falls on a whole degree, where a
    // sector border such as 45 would make the nearest picture ambiguous. The border itself is
    // checked after the loop: 44.9 and 45 give different prizes.
    face->SetLocalRotation(angle + 0.25);
    // The prize whose icon lies nearest the needle counts as the one under it; squared distances
    // give the same order as real ones.
    const Entity& top = *std::ranges::min(face->Children(), {}, distance);
    const PurchaseRewardItem prize = SpinUtility::PrizeAt(angle + 0.25);
    EXPECT_EQ(top.Find("icon")->Get<Image>()->sprite, IconOf(prize.Type)) << angle;
    EXPECT_EQ(top.Find("amount")->Get<Text>()->GetText(), AmountText(prize)) << angle;
  }
  EXPECT_EQ(SpinUtility::PrizeAt(44.9), (PurchaseRewardItem{RewardType::CurrencyGem, 100}));
  EXPECT_EQ(SpinUtility::PrizeAt(45).Type, RewardType::IngameBoosterCandyPack);
}

TEST(Spin, TheWheelRestsClearlyInsideThePrizesSectorWithEveryPrizeUpright) {
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    GameDriver game({.seed = seed});
    game.ReachHome();
    game.OpenPopup(PopupType::PopupSpin);
    const Ref<Entity> face = Driver::FindNamed("wheel/face").at(0);
    std::vector<Ref<Entity>> prizes;
    // Pictures and amounts are gathered before the spin, because the popup and its wheel are gone
    // by the time the reward shows.
    for (const char* part : {"prize/icon", "prize/amount"}) {
      for (const Entity* found : Driver::FindNamed(part)) prizes.emplace_back(const_cast<Entity*>(found));
    }
    ASSERT_EQ(prizes.size(), 2 * SpinUtility::kPrizes.size());
    ASSERT_TRUE(game.TapNamed("ready/spin"));
    double wheel = 0;
    double worstTilt = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
          // The reference turns false once the wheel is destroyed. From then on only the reward
          // popup is awaited, and the last rotation read stays in wheel.
          if (!face) return game.TopPopupType() == PopupType::PopupReward;
          wheel = face->LocalRotation();
          for (const Ref<Entity>& prize : prizes) {
            // The remainder lies between -180 and 180, so 359.995 degrees counts as a tilt of
            // 0.005 and not as nearly a full turn.
            worstTilt = std::max(worstTilt, std::abs(std::remainder(prize->Rotation(), 360)));
          }
          return false;
        },
        30));
    const double intoSector = std::fmod(wheel, SpinUtility::kSectorDegrees);
    // The distance to the nearer border must exceed 5 degrees, so that the eye cannot doubt the
    // prize. Since fmod keeps the sign, a wheel resting at a negative angle would fail too.
    EXPECT_GT(std::min(intoSector, SpinUtility::kSectorDegrees - intoSector), 5) << wheel;
    EXPECT_EQ(game.TopPopup().As<PopupReward>()->items.GetList().at(0)->type, SpinUtility::PrizeAt(wheel).Type);
    EXPECT_LT(worstTilt, 0.01);
  }
}

TEST(Spin, ABoughtSpinIsChargedOnceAndKeptUntilItsPrizeIsPaid) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) {
    record.gemCount = 45;
    SpinUtility::UseSpin();
  });
  ASSERT_TRUE(game.TapNamed("spin_wheel") && game.WaitForPopup(PopupType::PopupSpin));
  // A spin costs 20 gems. One charge leaves 25 of the 45, a second would leave 5.
  DoubleTap(game, "buttons/buy");
  game.Run(2);
  game.Restart();
  game.ReachHome();
  EXPECT_EQ(Record().gemCount, 25);
  EXPECT_TRUE(IsShown("spin_wheel/notice"));

  ASSERT_TRUE(game.TapNamed("spin_wheel"));
  game.Step(8);
  DoubleTap(game, "ready/spin");
  game.Run(1);
  // A tap beside the popup while the wheel turns must not lose the prize.
  TapOutside(game);
  // The round trip through JSON gives a separate copy, taken before the reward popup appears, to
  // which the prize is then added by hand.
  PlayerData expected = PlayerData::FromJson(Record().ToJson());
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupReward, 20));
  const RewardType won = game.TopPopup().As<PopupReward>()->items.GetList().at(0)->type;
  // Finds the first prize of the won type, so the expected amount is right only while no type
  // appears on the wheel with two amounts.
  expected.GiveReward(*std::ranges::find(SpinUtility::kPrizes, won, &PurchaseRewardItem::Type));
  CollectReward(game);
  // Leaves time for a second payment to show up, if there were one.
  game.Run(15);
  EXPECT_EQ(std::tuple(Record().gemCount, Record().cointCount, Record().match3Data),
            std::tuple(expected.gemCount, expected.cointCount, expected.match3Data));
  EXPECT_FALSE(IsShown("spin_wheel/notice"));
}

TEST(Spin, AnAdBuysASpinEveryFourHoursAndTooFewGemsLeadToTheShop) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) {
    // One gem short of the price.
    record.gemCount = 19;
    SpinUtility::UseSpin();
  });
  game.OpenPopup(PopupType::PopupSpin);
  ASSERT_TRUE(game.TapNamed("buttons/watch") && game.WatchAd());
  EXPECT_TRUE(IsShown("ready/spin"));
  // Uses up the spin the ad gave, so that the popup offers the ways to get another. The ad is
  // refused after 239 minutes and offered one minute later, at four hours.
  SpinUtility::UseSpin();
  for (const auto& [time, offered] : {std::pair{239min, false}, {1min, true}}) {
    Clock::Jump(time);
    game.OpenPopup(PopupType::PopupSpin);
    EXPECT_EQ(IsShown("buttons/watch"), offered);
  }
  ASSERT_TRUE(game.TapNamed("buttons/buy"));
  EXPECT_EQ(game.TopPopupType(), PopupType::PopupGemStore);
  EXPECT_EQ(Record().gemCount, 19);
}

}  // namespace
