/*
 * Plays the popups around a level with taps, as a player would: starting, giving up, running out
 * of moves and winning. A Player arrives at home with the level-start popup open; from there a
 * test taps entities by name and runs frames until a popup, a scene or a playable board is
 * reached. Moves are read from GameMain::main once a level runs, lives, coins and gems from the
 * player record. Where a result must already be saved, the game is killed and restarted, or the
 * stored record is read.
 */
#include <gmock/gmock.h>

#include "board/model/map_data.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/popup_system.h"
#include "core/text/localization_text.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "play/game_main.h"
#include "play/input/control_assistant.h"
#include "play/popups/letterings.h"
#include "play/popups/popup_game_complete.h"
#include "playtest/driver/game_driver.h"

namespace {

using LoadSceneUtility::HomeDesignSceneName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLevel = 7;  ///< It has no tutorial.
constexpr int kGems = 100;

/// A player at home with the level-start popup open.
class Player : public GameDriver {
 public:
  // The defaults are written before setUp runs, so a test can override them, as those with another
  // level, fewer gems or ads do. setUp may be empty and is then skipped.
  explicit Player(const RecordSetUp& setUp = {}) {
    ReachHome([&](PlayerData& record) {
      record.match3Data.level = kLevel;
      record.gemCount = kGems;
      // Ads that the player asks for can still be watched with this set. The test that expects an
      // interstitial on the way home sets it back to false.
      record.noAds = true;
      if (setUp) setUp(record);
    });
    // Clears whatever opened on arrival, so that the tap on play reaches the button and the popup
    // that follows is the one asked for.
    Popup::PopupSystem::Instance().CloseAllPopups();
    // The ASSERT macros return from the function and do not compile in a constructor, so a failure
    // here is recorded and the test body still runs.
    EXPECT_TRUE(TapNamed("hud/play"));
    EXPECT_TRUE(WaitForPopup(PopupType::PopupGameStart));
  }

  /// As an impatient player would.
  void DoubleTap(std::string_view name) {
    // The second tap goes to the same spot and does not look the name up again, so it is made even
    // if the first has begun to close the popup. A button that acts on both would pay or start
    // twice, which the exact counts in the tests reveal.
    ASSERT_TRUE(TapNamed(name)) << name;
    Tap(Input::PointerPosition());
  }

  void WaitForBoard() {
    // The pointer is tested first because there is no GameMain before a level exists. A finished
    // load is not enough: the board must also accept a swap, or the next step could come while
    // input is still held back.
    ASSERT_TRUE(
        RunUntil([] { return GameMain::main && !LoadSceneUtility::IsLoading() && ControlAssistant::AcceptsSwap(); }));
  }

  void StartLevel() {
    DoubleTap("ButtonPlay");
    WaitForBoard();
  }

  void RunOutOfMoves() {
    // Sets the count directly instead of playing the moves away; the game reacts in the frames
    // that follow. The lose popup must be on top, since the next tap is meant for it.
    GameMain::main->SetMoveCount(0);
    ASSERT_TRUE(RunUntil([] { return TopPopupType() == PopupType::PopupGameLose; }));
  }

  // Needs a running level. The way leads through the pause button and its replay entry, and
  // nothing is given up until a button in the popup is tapped.
  void OpenGiveUp() {
    ASSERT_TRUE(TapNamed("pause"));
    ASSERT_TRUE(TapNamed("replay"));
    ASSERT_TRUE(WaitForPopup(PopupType::PopupGiveup));
  }

  /// With two moves to spare.
  void Win() {
    // A fixed number of spare moves makes the reward independent of the level's own move count.
    GameMain::main->SetMoveCount(2);
    // Empties the current and the previous target counts together, so that they agree and no goal
    // is left to collect.
    GameMain::main->countOfEachTargetCount = GameMain::main->countOfEachTargetCountPreValue = {};
    // The result is decided before the win popups open, so callers wait for those themselves, with
    // a longer limit of 60.
    ASSERT_TRUE(RunUntil([] { return GameMain::main->isGameResult; }));
  }

  // When nothing has the name, at(0) throws and fails the test instead of reading past the end.
  static std::string TextOf(std::string_view name) { return FindNamed(name).at(0)->Get<Text>()->GetText(); }
};

// At level 16 the bomb, index 1, can be chosen, while the rocket answers with a toast that names
// level 17. Closing the popup drops the earlier choice of moves, so the level starts with 0, 1, 0
// and the counts go from 2, 2, 2 to 2, 1, 2.
TEST(StartPopup, AHeadStartIsSpentOnlyWhenItsLevelHasLoaded) {
  Player player([](PlayerData& record) { record.match3Data.level = 16; });
  // A reference into the live record, so the check after closing sees the present counts and not a
  // copy from before.
  const auto& counts = player.Record().match3Data.headStartBoosterCounts;
  player.TapNamed("start_moves");
  player.TapNamed("PopupGameStart/main/close");
  EXPECT_THAT(counts, ElementsAre(2, 2, 2));

  player.TapNamed("hud/play");
  player.TapNamed("start_rocket");
  player.TapNamed("start_bomb");
  EXPECT_THAT(player.ToastText(), testing::HasSubstr("17"));
  player.StartLevel();
  EXPECT_THAT(GameMain::main->headstartBooster, ElementsAre(0, 1, 0));
  EXPECT_THAT(player.StoredRecord().match3Data.headStartBoosterCounts, ElementsAre(2, 1, 2));
  // Starting a level takes no life; the ways out below show when one is lost.
  EXPECT_EQ(player.Record().stamina.count, 5);
}

TEST(StartPopup, AMissingHeadStartCostsTwentyGemsAndTheAdAddsThreeMoves) {
  Player player([](PlayerData& record) {
    // One gem short of the price of 20, so the tap must lead to the offer of more gems, and
    // closing that must lead back to the start popup.
    record.gemCount = 19;
    record.match3Data.headStartBoosterCounts = {0, 0, 0};
  });
  player.TapNamed("start_moves");
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGetMoreGems));
  player.TapNamed("PopupGetMoreGems/main/close");
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameStart));

  // Enough for exactly two purchases: if the double tap bought twice, 0 gems would be left instead
  // of 20.
  player.Record().gemCount = 40;
  player.DoubleTap("start_moves");
  player.TapNamed("play_with_moves");
  ASSERT_TRUE(player.WatchAd());
  player.WaitForBoard();
  EXPECT_EQ(player.Record().gemCount, 20);
  // Three of the six extra moves come from the ad and three from the head start.
  EXPECT_EQ(GameMain::main->MoveCount(), MapData::main->moveCount + 6);
}

TEST(StartPopup, StartsNothingWithoutALife) {
  Player player;
  // Takes the five lives a new player has, which leaves none.
  player.Record().AddStamina(-5);
  // Playing with the ad needs a life just as plain play does. Closing the store must bring the
  // start popup back, or the second button could not be tried.
  for (const char* button : {"ButtonPlay", "play_with_moves"}) {
    player.TapNamed(button);
    ASSERT_TRUE(player.WaitForPopup(PopupType::PopupStaminaStore));
    player.TapNamed("PopupStaminaStore/main/close");
    ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameStart));
  }
}

TEST(StartPopup, PastTheLastLevelSaysSoAndOffersNothingToPlayOrBuy) {
  Player player;
  // This popup was opened for level 7, so it is closed and opened again after the record has
  // changed.
  player.TapNamed("PopupGameStart/main/close");
  // One past the end is also the level that the record holds after the last one is won.
  player.Record().match3Data.level = MapData::LevelCount() + 1;
  ASSERT_TRUE(player.TapNamed("hud/play"));
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameStart));
  EXPECT_THAT(Driver::FindNamed("PopupGameStart/main/coming_soon"), SizeIs(1));
  // The find above shows that the path prefix is right; with a wrong prefix these empty results
  // would prove nothing.
  for (const char* part : {"ButtonPlay", "play_with_moves", "start_moves", "start_bomb", "goal_box", "gems"}) {
    EXPECT_THAT(Driver::FindNamed(fmt::format("PopupGameStart/main/{}", part)), IsEmpty()) << part;
  }
  // Gives a delayed start or purchase time to happen before the scene and the gems are checked.
  player.Run(5);
  EXPECT_EQ(Scenes::ActiveName(), HomeDesignSceneName);
  EXPECT_EQ(player.Record().gemCount, kGems);
}

TEST(WaysOut, EachCostsExactlyItsPriceForGood) {
  // Filled in by the bundle's steps through a captured reference. The size of the bundle is
  // measured and not written down here, so the test holds whatever it contains.
  int bundleGems = 0;
  const struct {
    const char* name;
    std::function<void(Player&)> take;
    // Lives and gems are what the way costs: "gems" takes 50 of 100 and no life, "replay" takes
    // one life of 5 and no gems.
    int lives;
    int gems;
    int moves;  ///< 0 where the attempt ends.
  } ways[] = {
      {"gems", [](Player& player) { player.RunOutOfMoves(), player.DoubleTap("continue_gems"); }, 0, 50, 5},
      {"ad", [](Player& player) { player.RunOutOfMoves(), player.TapNamed("continue_ad"), player.WatchAd(); }, 0, 0, 3},
      {"bundle",
       [&](Player& player) {
         player.RunOutOfMoves();
         player.TapNamed("bundle/buy");
         player.ConfirmPurchase();
         player.Run(3);
         // The gems are credited on purchase, but the moves arrive only when the player collects,
         // so the count is still 0 here.
         EXPECT_EQ(GameMain::main->MoveCount(), 0);
         bundleGems = player.Record().gemCount - kGems;
         EXPECT_GT(bundleGems, 0);
         // Collecting twice must neither add the 5 moves again nor credit the gems again; the
         // checks after the table would show both.
         player.DoubleTap("collect");
       },
       0, 0, 5},
      {"decline and retry",
       [](Player& player) {
         player.RunOutOfMoves();
         player.Run(0.6);
         // The second tap falls where the close button was. The refusal must still cost one life,
         // and the start popup must still be there for StartLevel.
         player.DoubleTap("PopupGameLose/main/close");
         player.StartLevel();
       },
       1, 0, 0},
      {"decline and leave",
       [](Player& player) {
         player.RunOutOfMoves();
         player.Run(0.6);
         player.TapNamed("PopupGameLose/main/close");
         // Refusing leads to the start popup while the level's scene is still up; closing that
         // popup is what leads home.
         player.WaitForPopup(PopupType::PopupGameStart);
         player.TapNamed("PopupGameStart/main/close");
         EXPECT_TRUE(player.WaitForScene(HomeDesignSceneName));
       },
       1, 0, 0},
      {"replay",
       [](Player& player) { player.OpenGiveUp(), player.DoubleTap("PopupGiveup/main/replay"), player.WaitForBoard(); },
       1, 0, 0},
      {"home while the last move runs out",
       [](Player& player) {
         player.OpenGiveUp();
         player.DoubleTap("PopupGiveup/main/home");
         // Giving up and running out of moves would each cost a life. Here both happen in one
         // attempt, and one life is the whole price.
         GameMain::main->SetMoveCount(0);
         EXPECT_TRUE(player.WaitForScene(HomeDesignSceneName));
       },
       1, 0, 0},
      {"think again", [](Player& player) { player.OpenGiveUp(), player.TapNamed("PopupGiveup/main/close"); }, 0, 0, 0},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    bundleGems = 0;
    Player player;
    player.StartLevel();
    way.take(player);
    if (way.moves > 0) {
      player.WaitForBoard();
      // Leaves time for a second payout from the double tap to arrive, which would show as 10
      // moves instead of 5.
      player.Run(2);
      EXPECT_EQ(GameMain::main->MoveCount(), way.moves);
    }

    // Run before and after the restart. For "replay" it expects 4 lives, 1 lost level and 100
    // gems; for "bundle" 5 lives, none lost and 100 gems plus what the bundle held.
    const auto expectPaid = [&] {
      EXPECT_EQ(player.Record().stamina.count, 5 - way.lives);
      EXPECT_EQ(player.Record().tempData.loseLevelCount, way.lives);
      EXPECT_EQ(player.Record().gemCount, kGems - way.gems + bundleGems);
    };
    expectPaid();
    // The kill gives the game no orderly end, so the price must already be saved, and loading must
    // not charge it again. For "think again" it also shows that an attempt cut off in the middle
    // costs nothing.
    player.Restart(Driver::Ending::Kill);
    expectPaid();
  }
}

TEST(OutOfMoves, AfterThreeAdsTheSmallOfferCostsGemsAndTooFewOfThemIsNoRefusal) {
  // One gem short of the 50 for the large offer, yet enough for the small one at 30, which leaves
  // 19.
  Player player([](PlayerData& record) { record.gemCount = 49; });
  player.StartLevel();
  for (int ad = 0; ad < 3; ++ad) {
    player.RunOutOfMoves();
    ASSERT_TRUE(player.TapNamed("continue_ad"));
    ASSERT_TRUE(player.WatchAd());
    player.WaitForBoard();
  }
  player.RunOutOfMoves();
  EXPECT_THAT(player.FindNamed("continue_ad"), testing::IsEmpty());
  player.TapNamed("continue_gems");
  // Tapping an offer that is too dear opens the gem shop over the lose popup. Closing it must
  // leave the offers open and must not count as declining, hence the 5 lives at the end.
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGetMoreGems));
  player.TapNamed("PopupGetMoreGems/main/close");

  player.DoubleTap("continue_few_gems");
  player.WaitForBoard();
  EXPECT_EQ(GameMain::main->MoveCount(), 3);
  EXPECT_EQ(player.Record().gemCount, 19);
  EXPECT_EQ(player.Record().stamina.count, 5);
}

TEST(WaysOut, WarnOfTheLostLifeOnlyWhileLivesAreCounted) {
  for (const bool unlimited : {false, true}) {
    SCOPED_TRACE(unlimited ? "unlimited lives" : "counted lives");
    Player player([&](PlayerData& record) {
      if (unlimited) record.stamina.AddInfinity(3600);
    });
    player.StartLevel();
    player.OpenGiveUp();
    // With unlimited lives the heart shows no cost, but the warning stays with another text. It is
    // compared by key, so the language in use does not matter.
    EXPECT_EQ(player.FindNamed("PopupGiveup/main/heart/cost").size(), unlimited ? 0U : 1U);
    const std::vector<Ref<Entity>> warning = player.FindNamed("PopupGiveup/main/warning");
    ASSERT_EQ(warning.size(), 1U);
    EXPECT_EQ(warning[0]->Get<LocalizationText>()->key, unlimited ? "give_up_warning_unlimited" : "give_up_warning");
    // The give-up popup has to go first, because RunOutOfMoves waits for the lose popup to be on
    // top.
    ASSERT_TRUE(player.TapNamed("PopupGiveup/main/close"));

    player.RunOutOfMoves();
    EXPECT_EQ(player.FindNamed("PopupGameLose/main/warning").size(), unlimited ? 0U : 1U);
  }
}

TEST(WinPopup, PaysOnceAndLeadsHomeThroughAnInterstitial) {
  Player player([](PlayerData& record) { record.noAds = false; });
  const int coins = player.Record().cointCount;
  player.StartLevel();
  player.Win();
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameWin, 60));
  // The popup opens with the balance from before the win and the bonus beside it; the sum is
  // expected by the time the ad shows.
  EXPECT_EQ(player.TextOf("coins/balance/text"), std::to_string(coins));
  EXPECT_EQ(player.TextOf("coins/bonus/amount/text"), "320");

  player.Tap({5, 5});
  // Paying once per tap would add 640 coins instead of 320.
  player.DoubleTap("PopupGameWin/continue");
  ASSERT_TRUE(player.RunUntil(player.IsAdShowing));
  EXPECT_EQ(player.TextOf("coins/balance/text"), std::to_string(coins + 320));
  player.WatchAd();
  ASSERT_TRUE(player.WaitForScene(HomeDesignSceneName));
  EXPECT_EQ(player.Record().cointCount, coins + 320);
  EXPECT_EQ(player.Record().gemCount, kGems + 1);
  EXPECT_EQ(player.Record().match3Data.level, kLevel + 1);
}

TEST(WinPopup, TheLastLevelLeadsToAHomeWithNothingMoreToStart) {
  for (const bool skipsBonusPhase : {false, true}) {
    Player player;
    const int last = player.Record().match3Data.level = MapData::LevelCount();
    // The record moved to another level after home was reached, so the current level is built
    // again. The check of gid below confirms that the last level is the one played.
    GameHub::BuildCurrentLevel();
    player.StartLevel();
    ASSERT_EQ(MapData::main->gid, last);
    player.Win();
    if (skipsBonusPhase) {
      ASSERT_TRUE(player.TapNamed("skipFestival"));
    }
    ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameWin, 60));
    ASSERT_TRUE(player.TapNamed("PopupGameWin/continue"));
    ASSERT_TRUE(player.WaitForScene(HomeDesignSceneName));

    player.Run(3);
    if (player.TopPopup()) player.TopPopup()->CloseNow();  // The offer that greets a returning player.
    ASSERT_TRUE(player.TapNamed("hud/play"));
    ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameStart));
    EXPECT_THAT(Driver::FindNamed("PopupGameStart/main/coming_soon"), SizeIs(1));
    // The button must be absent, so a short limit saves waiting out the usual one.
    EXPECT_FALSE(player.TapNamed("ButtonPlay", 1));
    player.Restart(Driver::Ending::Kill);
    EXPECT_EQ(player.Record().match3Data.level, last + 1);
  }
}

TEST(LevelCompletePopup, TheLightAndTheLettersGoTogether) {
  Player player;
  player.StartLevel();
  player.Win();
  ASSERT_TRUE(player.WaitForPopup(PopupType::PopupGameComplete, 60));
  const Ref<PopupGameComplete> popup = player.TopPopup().As<PopupGameComplete>();
  const Ref<Entity> light = player.FindNamed("PopupGameComplete/light").at(0);
  // The highest alpha over both words, so it drops only when the last letter has faded.
  const auto brightestLetter = [&] {
    double alpha = 0;
    for (const auto* word :
         {&popup->levelCompleteEffect->levelCharacters, &popup->levelCompleteEffect->completeCharacters}) {
      for (Entity* letter : *word) alpha = std::max(alpha, letter->Child(0).Get<Renderer>()->color.a);
    }
    return alpha;
  };

  // The light may vanish by fading or by shrinking, so the two are multiplied: alpha 0.5 at scale
  // 0.1 gives 0.05. Without a CanvasGroup it counts as opaque.
  const auto lightShown = [&] {
    const Ref<CanvasGroup> fade = light->Get<CanvasGroup>();
    return (fade ? fade->alpha : 1.0) * light->LocalScale().x;
  };

  bool lettersShown = false;
  bool lettersGone = false;
  while (popup && Popup::PopupSystem::Instance().IsOpen(*popup)) {
    // The letters may start out invisible, so neither comparison counts until one has been fully
    // opaque.
    lettersShown = lettersShown || brightestLetter() == 1;
    // Checked once, on the first frame with the letters gone; the next check is the same the other
    // way round. The partner may still be at just under 0.1, which allows for a small lag between
    // the two fades.
    if (lettersShown && !lettersGone && brightestLetter() < 0.02) {
      lettersGone = true;
      EXPECT_LT(lightShown(), 0.1) << "a burst without its words after " << player.Frames() << " frames";
    }
    if (lettersShown && lightShown() < 0.05) {
      EXPECT_LT(brightestLetter(), 0.1) << "letters without their light after " << player.Frames() << " frames";
      break;
    }
    player.Step();
  }
  // Without this the test would pass if the letters never appeared.
  EXPECT_TRUE(lettersShown);
}

TEST(WinPopup, OneAdRaisesThePayAndNothingIsLostByQuittingAtAnyPoint) {
  const struct {
    PopupType quitAt;
    const char* ad;
    int coins;
    // A matcher, because the ad for gems may bring the total to 3, 4 or 5.
    testing::Matcher<int> gems;
  } cases[] = {
      {PopupType::PopupGameComplete, nullptr, 300, 1},
      {PopupType::PopupGameWin, nullptr, 320, 1},
      {PopupType::PopupGameWin, "more_coins", 480, 1},
      {PopupType::PopupGameWin, "more_gems", 320, testing::AnyOf(3, 4, 5)},
  };
  for (const auto& win : cases) {
    Player player;
    const int coins = player.Record().cointCount;
    player.StartLevel();
    player.Win();
    ASSERT_TRUE(player.WaitForPopup(win.quitAt, 60));
    if (win.ad != nullptr) {
      player.TapNamed(win.ad);
      ASSERT_TRUE(player.WatchAd());
      // One ad uses up both offers, whichever was taken.
      EXPECT_FALSE(player.TapNamed("more_coins", 1) || player.TapNamed("more_gems", 1));
    }
    // Nobody has tapped continue at this point, so the pay and the next level must be saved by the
    // time the popup is open.
    player.Restart(Driver::Ending::Kill);
    EXPECT_EQ(player.Record().cointCount, coins + win.coins);
    EXPECT_THAT(player.Record().gemCount - kGems, win.gems);
    EXPECT_EQ(player.Record().match3Data.level, kLevel + 1);
  }
}

}  // namespace
