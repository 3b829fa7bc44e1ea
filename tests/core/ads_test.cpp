/*
 * Plays ads through a running game and checks which callbacks and analytics events come out. The
 * fixture hands the manager actions that write a word into a shared list, and tests compare that
 * list in firing order. A request made before consent fails, so tests pass consent after a start
 * and again after Restart. Time moves by jumping the clock or running frames, and failures are
 * switched on through the game's fault flags.
 */
#include <gmock/gmock.h>

#include "core/ads/advertisement_manager.h"
#include "core/analytics/ad_revenue_tracker.h"
#include "core/boot/game_hub.h"
#include "playtest/driver/game_driver.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Ads : public testing::Test {
 protected:
  static AdvertisementManager& Manager() { return *GameHub::Instance().Ads; }

  Action<> Note(const char* what) {
    return {kNoOwner, [this, what] { heard.emplace_back(what); }};
  }
  // Empties the list as it reads it, so an expectation covers just the callbacks since the
  // previous call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  void AskForInterstitial() {
    Manager().ShowInterstitial(Note("close"), Note("shown"), Note("fail"));
    game.Step(2);
  }
  void AskForReward() {
    Manager().ShowRewardedVideo(Note("paid"), Note("fail"), Note("unpaid"));
    game.Step(2);
  }
  void LeaveAndComeBack() {
    game.GetEngine().SetPaused(true);
    game.GetEngine().SetPaused(false);
    game.Step();
  }

  GameDriver game;
  std::vector<std::string> heard;
};

TEST_F(Ads, InterstitialsKeepTheirDistanceFromEveryAdAcrossRestarts) {
  game.PassConsent();
  AskForInterstitial();
  ASSERT_TRUE(game.WatchAd());
  EXPECT_THAT(Heard(), ElementsAre("shown", "close"));

  Clock::Jump(170s);
  AskForReward();
  ASSERT_TRUE(game.WatchAd());
  game.Restart();
  game.PassConsent();
  // The first interstitial is now 348 seconds back, so it is the rewarded ad, 178 seconds back,
  // that holds this request off. A refused request still calls close, and 2 seconds later the next
  // one is let through.
  Clock::Jump(178s);
  AskForInterstitial();
  EXPECT_THAT(Heard(), ElementsAre("paid", "close"));
  Clock::Jump(2s);
  AskForInterstitial();
  EXPECT_THAT(Heard(), ElementsAre("shown"));
}

TEST_F(Ads, AnInterstitialThatCannotShowStillLetsItsCallerGoOnOnce) {
  using services::local::Faults;
  struct Case {
    bool Faults::*fault;
    std::vector<std::string> heard;
    const char* event;
  };
  for (const auto& [fault, expected, event] :
       {Case{&Faults::adStartFails, {"close", "fail"}, "Interstitial_manager_not_ready"},
        {&Faults::noAdFill, {"close", "fail"}, "Interstitial_not_available"},
        {&Faults::adDisplayFails, {"fail", "close"}, nullptr}}) {
    // Faults go in before the restart so that the ads start up with them on; clearing the flags
    // first keeps one case from leaking into the next.
    game.Faults() = {};
    game.Faults().*fault = true;
    game.Restart();
    game.PassConsent();
    AskForInterstitial();
    game.Run(1);
    EXPECT_EQ(Heard(), expected);
    if (event != nullptr) EXPECT_EQ(game.EventCount(event), 1);
  }
}

TEST_F(Ads, FailedLoadsOfEitherKindWaitLongerEachTimeUpToTheCap) {
  struct Case {
    const char* failure;
    int cap;
    std::vector<long> waits;
  };
  const Case cases[] = {
      {"ADS. InterstitialAd load failed", 30, {10, 20, 30, 30}},
      {"ADS. RewardedAd load failed", 30, {10, 20, 30, 30}},
      // A remote configuration may say 0, or less, which must not mean asking on every frame.
      {"ADS. InterstitialAd load failed", 0, {10, 10, 10}},
      {"ADS. RewardedAd load failed", -5, {10, 10, 10}},
  };
  for (const auto& [failure, cap, expected] : cases) {
    SCOPED_TRACE(fmt::format("{}, cap {}", failure, cap));
    const LogCapture log;
    const auto failures = [&] {
      return std::ranges::count_if(log.lines, [&](const auto& line) { return line.starts_with(failure); });
    };
    game.Faults() = {.noAdFill = true};
    game.Restart();
    Manager().SetWaitAdsTime(cap);
    game.PassConsent();

    std::vector<long> waits;
    ASSERT_TRUE(game.RunUntil([&] { return failures() == 1; }, 1));
    // One failure is already in, so retry 1 times the gap between the first and second. With a cap
    // of 30 the gaps go 10, 20, 30, 30; a cap of 0 or -5 leaves them at 10.
    for (std::size_t retry = 1; retry <= expected.size(); ++retry) {
      const double start = Time::UnscaledNow();
      ASSERT_TRUE(game.RunUntil([&] { return failures() > static_cast<long>(retry); }, 60));
      waits.push_back(std::lround(Time::UnscaledNow() - start));
    }
    EXPECT_EQ(waits, expected);
    game.Faults().noAdFill = false;
    EXPECT_TRUE(
        game.RunUntil([] { return Manager().IsInterstitialAdReady() && Manager().IsRewardedVideoAvailable(); }, 31));
  }
}

TEST_F(Ads, OnlyAWatchedRewardedAdPaysAndItPaysOnce) {
  // From 5, the three ads watched below bring the count to 6, 7 and 8, so the event for 7 goes out
  // once.
  game.Record().tempData.rewardedVideoCount = 5;
  AskForReward();
  game.PassConsent();
  AskForReward();
  ASSERT_TRUE(game.CloseAdEarly());
  game.Faults().adDisplayFails = true;
  AskForReward();
  EXPECT_THAT(Heard(), ElementsAre("fail", "unpaid", "unpaid"));

  game.Faults().adDisplayFails = false;
  for (int ad = 0; ad < 3; ++ad) {
    AskForReward();
    AskForReward();
    ASSERT_TRUE(game.TapNamed("continue"));
    game.Run(0.15);
    EXPECT_THAT(Heard(), ElementsAre());
    game.Run(0.1);
    EXPECT_THAT(Heard(), ElementsAre("paid"));
  }
  EXPECT_EQ(game.EventCount("Feature_selected_7_ads"), 1);
  EXPECT_EQ(game.DesignEventCount("Feature_selected_7_ads"), 1);
  // The three paid ads and the one closed early bring revenue; the one that failed to display does
  // not.
  EXPECT_EQ(game.EventCount("ad_revenue"), 4);
  EXPECT_EQ(game.DesignEventCount("ad_revenue:HouseMediation:USD:rewarded_video"), 4);
}

TEST_F(Ads, RemovingAdsLeavesOnlyTheRewardedOnes) {
  game.PassConsent();
  game.Record().noAds = true;
  AskForInterstitial();
  LeaveAndComeBack();
  EXPECT_FALSE(game.IsAdShowing());
  AskForReward();
  ASSERT_TRUE(game.WatchAd());
  EXPECT_THAT(Heard(), ElementsAre("close", "paid"));
}

TEST_F(Ads, TheAppOpenAdShowsOnceAndOnlyWhileFresh) {
  game.PassConsent();
  LeaveAndComeBack();
  game.PressKey(Key::Back);
  EXPECT_FALSE(Input::KeyWentDown(Key::Back)) << "the game behind an ad must not hear keys";
  ASSERT_TRUE(game.WatchAd());
  LeaveAndComeBack();
  EXPECT_FALSE(game.IsAdShowing());
  EXPECT_EQ(game.EventCount("ShowAppOpenAd"), 1);
  EXPECT_EQ(game.EventCount("ad_impression"), 1);

  // Without this restart the last check would pass just because the ad had already been shown, and
  // would say nothing about its age.
  game.Restart();
  game.PassConsent();
  Clock::Jump(5h);
  LeaveAndComeBack();
  EXPECT_FALSE(game.IsAdShowing());
}

TEST_F(Ads, OnlyTheHighestRevenueMilestoneIsSentAndOnlyOnce) {
  for (const double revenue : {0.3, 0.3, 0.01, 0.4}) {
    game.PassConsent();
    Analytics::AdRevenueTracker::TrackRevenue(revenue);
    game.Restart();
  }
  // The running total survives restarts: 0.3, 0.6, 0.61, 1.01. The first step passes 0.25 and 0.3
  // but sends 0.3, the second passes 0.4 and 0.5 but sends 0.5, the third passes nothing, and the
  // last passes 0.75 and 1 but sends 1.
  const std::pair<const char*, int> counts[] = {{"0.25", 0}, {"0.3", 1}, {"0.4", 0}, {"0.5", 1}, {"0.75", 0}, {"1", 1}};
  for (const auto& [milestone, count] : counts) {
    EXPECT_EQ(game.EventCount(fmt::format("total_revenue_{}usd", milestone)), count) << milestone;
  }
}

}  // namespace
