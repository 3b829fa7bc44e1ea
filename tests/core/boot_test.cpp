/*
 * Drives the whole game through GameDriver, from the consent form and the start screen to the home
 * scene, and checks what the next start finds. Several tests share one course: pass consent or
 * reach home, change the record or a setting, call Restart, then look at the record or the data
 * folder. Faults set on the driver stand for a missing network, a failing form or a failing shop.
 * UseBareHome comes before ReachHome where a save is expected, because Model::Save writes nothing
 * for a room with too few items.
 */
#include <gmock/gmock.h>

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/boot/remote_config.h"
#include "core/boot/start_screen.h"
#include "core/player/model.h"
#include "core/player/purchases.h"
#include "engine/app/files.h"
#include "engine/app/key_value_store.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "playtest/driver/game_driver.h"
#include "services/local/browser.h"
#include "services/local/local_services.h"

using LoadSceneUtility::HomeDesignSceneName;
using testing::ElementsAre;

namespace {

/// As little of a home as lets the record be saved.
void UseBareHome() {
  // Registered under the home's own name, this builder runs when the home loads. It makes exactly
  // kFewestItemsToSave items, with the ids "0", "1" and so on; with one fewer the record would not
  // be saved.
  Scenes::Register(HomeDesignSceneName, [](Entity&) {
    Decor::PlayRoomData::Items items(Model::kFewestItemsToSave);
    for (std::size_t number = 0; number < items.size(); ++number) {
      items[number] = std::make_shared<Decor::DesignItemData>(Decor::DesignItemData{.id = std::to_string(number)});
    }
    Model::Instance().UpdateCurrentRoomItemData(items);
  });
}

TEST(Boot, PlayLeadsThroughConsentAndTheLoadingScreenToTheHome) {
  GameDriver game({.systemLocale = "vi_VN"});
  EXPECT_FALSE(game.TapNamed("play", 4)) << "the consent form covers the start screen";
  game.ReachHome();
  EXPECT_TRUE(AudioManager::Instance()->musicSource->IsPlaying());
  EXPECT_TRUE(GameHub::Instance().Ads->IsRewardedVideoAvailable());
  EXPECT_EQ(AppTempData::watch_ads_reward_3moves_limit, 1);
}

// The 500 coins become 510 on the Quit pass and 520 on the Kill pass. The single coin added on the
// start screen is lost, so 521 would mean that a save had happened there.
TEST(Boot, PausingAndQuittingSaveButNotOnTheStartScreen) {
  GameDriver game;
  game.Record().AddCoin(1);
  game.Restart();
  EXPECT_EQ(game.Record().cointCount, 500);

  for (const Driver::Ending ending : {Driver::Ending::Quit, Driver::Ending::Kill}) {
    UseBareHome();
    game.ReachHome();
    game.Record().AddCoin(10);
    // A killed game cannot save on its way out, so the pause has to do it. Quitting saves without
    // one.
    if (ending == Driver::Ending::Kill) game.GetEngine().SetPaused(true);
    game.Restart(ending);
  }
  EXPECT_EQ(game.Record().cointCount, 520);
}

TEST(Boot, ASceneLoadRunsItsActionsInTurnSavesAndShowsTheNextTip) {
  GameDriver game;
  UseBareHome();
  game.ReachHome();
  game.Record().AddCoin(7);
  std::vector<std::string> steps;
  const auto note = [&](const char* step) { return Action<>(kNoOwner, [&steps, step] { steps.emplace_back(step); }); };
  Scenes::Register("next", [&](Entity&) { steps.emplace_back("build"); });

  LoadSceneUtility::ReloadCurrentScene();
  EXPECT_EQ(Driver::FindNamed("tip_line").size(), 1);
  ASSERT_TRUE(game.WaitForScene(HomeDesignSceneName));
  EXPECT_EQ(game.StoredRecord().cointCount, 507);

  LoadSceneUtility::LoadScene("next", note("before"), note("after"));
  // Asked for while the first load is still under way, this one is dropped together with its
  // action, so "double tap" is missing from the steps.
  LoadSceneUtility::LoadScene("next", note("double tap"));
  game.Run(0.3);
  EXPECT_THAT(steps, ElementsAre());
  ASSERT_TRUE(game.WaitForScene("next"));
  EXPECT_THAT(steps, ElementsAre("before", "build", "after"));
}

TEST(Boot, SwitchesAndTermsAreRemembered) {
  GameDriver game;
  game.PassConsent();
  KeyValueStore::SetInt(AudioSettingInterface::kMusicKey, 0);
  ASSERT_TRUE(game.TapNamed("terms"));
  ASSERT_TRUE(game.TapNamed("terms_window/main/accept"));
  game.Restart();
  game.Run(0.5);
  EXPECT_TRUE(Driver::FindNamed("consent_form").empty());
  EXPECT_TRUE(TermsWindow::isAccepted);
  EXPECT_TRUE(AudioManager::Instance()->musicSource->mute);
  EXPECT_FALSE(AudioManager::Instance()->effectsSource->mute);
}

TEST(Boot, ATapOnALinkAsksForItsPageAndOneBesideItForNone) {
  GameDriver game;
  game.PassConsent();
  ASSERT_TRUE(game.TapNamed("terms"));
  game.Run(1);
  // Both links sit in one text and are hit by their distance from its middle: 100 to the left for
  // the terms, 100 to the right for privacy. At 300 the tap is past both.
  const Vec2 middle = Driver::ScreenPoint(*Driver::FindNamed("terms_window/main/links").at(0));
  const std::pair<double, std::string> taps[] = {{-100, "terms.html"}, {100, "privacy.html"}, {300, ""}};
  for (const auto& [offset, page] : taps) {
    std::vector<std::string>& opened = services::local::Browser::Current().opened;
    opened.clear();
    game.Tap(middle + Vec2(offset, 0));
    game.Run(0.1);
    EXPECT_EQ(opened.size(), page.empty() ? 0 : 1) << offset;
    if (!opened.empty()) EXPECT_TRUE(opened.back().ends_with(page)) << offset;
  }
}

TEST(Boot, TheLoaderFillsItsBarAndThenGoesHomeByItself) {
  GameDriver game;
  UseBareHome();
  auto& loader = Entity::Create("loader").Add<Loader>();
  loader.slider = loader.entity.Add<Image>();
  game.Run(3);
  EXPECT_NEAR(loader.slider->fillAmount, 0.5, 0.02);
  EXPECT_FALSE(LoadSceneUtility::IsLoading());
  EXPECT_TRUE(game.WaitForScene(HomeDesignSceneName));
}

TEST(Consent, WithoutItNoAnalyticsFileIsWrittenAndTheGameGoesOn) {
  for (const bool formFails : {false, true}) {
    GameDriver game;
    game.Faults().consentFormFails = formFails;
    // The second run starts from the data folder the first one left, so the refusal is tried after
    // a restart as well. The 900 gems go past the milestone at 800, which is written to a file
    // when consent is given.
    for (int run = 0; run < 2; ++run) {
      game.PassConsent(false);
      game.Record().AddGem(900);
      Analytics::LogErrorEvent("oops");
      GameHub::Instance().Ads->ShowRewardedVideo({});
      EXPECT_TRUE(game.WatchAd());
      game.Restart();
    }
    EXPECT_FALSE(exists(game.DataFolder() / services::local::kEventAnalyticsFile));
    EXPECT_FALSE(exists(game.DataFolder() / services::local::kDesignAnalyticsFile));
  }
}

TEST(Analytics, MilestonesAreSentOnceAndTheFilesStayBounded) {
  GameDriver game;
  game.PassConsent();
  // The earned total goes 790, 810, 830. The second step passes 800 and sends the event; the third
  // is above it too but must not send it again.
  for (const int gems : {790, 20, 20}) game.Record().AddGem(gems);
  EXPECT_EQ(game.EventCount("Feature_selected_earn_gem_800"), 1);

  for (int event = 0; event < 800; ++event) Analytics::LogToBoth(std::string(1000, 'x'));
  for (const auto& file : std::filesystem::directory_iterator(game.DataFolder())) {
    EXPECT_LE(file.file_size(), services::local::kAnalyticsFileLimit) << file.path();
  }
}

TEST(RemoteConfiguration, FetchedValuesReplaceTheDefaultsUpToTheFirstBadOne) {
  using services::local::Faults;
  // A null file leaves the folder without a configuration, and a null fault leaves the services
  // working. The two numbers are the values expected after consent, 2 and 300 being the defaults.
  struct Case {
    const char* file;
    bool Faults::*fault;
    int levelStartAds;
    int bonus;
    const char* message;
  };
  constexpr const char* kGood = R"({"config_level_start_ads":9,"current_bonus_coin":50})";
  // Values are taken over in turn until one cannot be read. In the last case 9 is already in place
  // when "soon" stops the reading, so the bonus stays at 300 although the file says 50.
  const Case cases[] = {
      {kGood, nullptr, 9, 50, "RemoteConfig Updated: AdsWait=240, Bonus=50"},
      {kGood, &Faults::noNetwork, 2, 300, "no network"},
      {kGood, &Faults::remoteDependenciesMissing, 2, 300, "dependencies"},
      {nullptr, nullptr, 2, 300, "RemoteConfig Fetch Failed. Reason: remote_config.json"},
      {"{", nullptr, 2, 300, "parse error"},
      {R"({"config_level_start_ads":9,"ads_wait_time":"soon","current_bonus_coin":50})", nullptr, 9, 300,
       "Error parsing RemoteConfig data: \"ads_wait_time\""},
  };
  for (const Case& each : cases) {
    const LogCapture log;
    GameDriver game;
    // The file and the fault have to be in place before PassConsent, because the fetch is over by
    // the time it returns.
    if (each.file != nullptr) ReplaceFile(game.DataFolder() / services::local::kRemoteConfigFile, each.file);
    if (each.fault != nullptr) game.Faults().*each.fault = true;
    game.PassConsent();
    EXPECT_EQ(RemoteConfig::levelStartAds, each.levelStartAds) << each.message;
    EXPECT_EQ(RemoteConfig::currentBonusCoin, each.bonus) << each.message;
    EXPECT_TRUE(log.Contains(each.message)) << each.message;
  }
}

TEST(Store, OnlyAConfirmedPurchaseIsGrantedOnceAndSaved) {
  GameDriver game;
  UseBareHome();
  game.ReachHome();
  const PurchaseRewardData bundle{"Gems", "gems", 2.5, false, {{RewardType::CurrencyGem, 10}}};
  int refusals = 0;
  const auto buy = [&] {
    Purchases::Buy(bundle, {kNoOwner, [&] { game.Record().GiveReward(bundle); }}, {kNoOwner, [&] { ++refusals; }});
  };
  EXPECT_EQ(Purchases::PriceText(bundle), "$2.50");

  // Five purchases are asked for, the second while the first still waits for its answer. One is
  // granted and three run the refusal, so one ends with neither action.
  buy();
  buy();
  ASSERT_TRUE(game.ConfirmPurchase());
  buy();
  ASSERT_TRUE(game.CancelPurchase());
  game.Faults().purchaseFails = true;
  buy();
  ASSERT_TRUE(game.ConfirmPurchase());
  game.Faults().noNetwork = true;
  buy();
  game.Step();
  EXPECT_NE(game.ToastText(), "");
  EXPECT_EQ(refusals, 3);
  // No pause comes before this kill, so the 10 gems are found again only if they were already on
  // file.
  game.Restart(Driver::Ending::Kill);
  EXPECT_EQ(game.Record().gemCount, 10);
}

}  // namespace
