/*
 * Takes the piggy bank through filling, sale, cooldown, purchase, demotion and removal. The first
 * tests call the rules directly and move the clock, the later ones use the home button and the
 * popups. All of them work on the bank in the live record, and what happens to it depends on its
 * level, its gems and the number of missed sales.
 */
#include "meta/meta_fixture.h"
#include "meta/piggy/piggy_bank_utility.h"

using namespace std::chrono_literals;
using namespace PiggyBankUtility;

namespace {

PiggyBankData& Bank() { return Record().piggyBankData; }

/// What the home finds when it is entered after this time.
std::string StateAfter(std::chrono::minutes time) {
  // The jumps add up over successive calls, since the clock is not set back.
  Clock::Jump(time);
  Initialize();
  if (!Available()) return "hidden";
  return CanSmash() ? "on sale" : "filling";
}

void OfferFullBank(PlayerData& record) {
  MakeRegular(record);
  record.piggyBankData.level = 3;
  // Stashing takes no record or level as an argument, so the level has to be set first.
  OnStash(430);
}

TEST(PiggyBank, FillsGoesOnSaleCoolsDownAndIsRemovedAfterSixMisses) {
  GameDriver game;
  Record().match3Data.level = 11;
  EXPECT_EQ(StateAfter(0h), "hidden");
  Record().match3Data.level = 12;
  OnStash(55);
  EXPECT_EQ(StateAfter(0h), "filling");
  // 55 gems were too few and 64 put it on sale. The sale lasts 24 hours, so 23 hours later it
  // still runs with one hour left, and 30 more gems stop at the limit of 80.
  OnStash(9);
  EXPECT_EQ(StateAfter(23h), "on sale");
  OnStash(30);
  EXPECT_EQ(Bank().gemCount, 80);
  EXPECT_NEAR(Get_RemainingTime_To_PeriodExpired(), 3600, 1) << "later gems do not lengthen the sale";

  // Each round passes the last hour of a sale, which counts as a miss, then waits: still hidden
  // after ten hours, on sale again after twelve. The jump of 23 hours leaves one hour for the next
  // round. Five misses are counted here and the sixth removes the bank.
  for (int misses = 1; misses < 6; ++misses) {
    EXPECT_EQ(StateAfter(2h), "hidden");
    EXPECT_EQ(StateAfter(10h), "hidden");
    EXPECT_EQ(StateAfter(2h), "on sale");
    EXPECT_EQ(Bank().missingCount, misses);
    Clock::Jump(23h);
  }
  EXPECT_EQ(StateAfter(1000h), "hidden");
  EXPECT_TRUE(Bank().removed);
}

TEST(PiggyBank, BuyingClimbsTheLevelsWithAWaitAfterEach) {
  GameDriver game;
  MakeRegular(Record());
  // The level after each purchase and the wait that follows it. The fifth purchase cannot climb
  // higher and sets the flag instead, which is why the flag is still false at the start of every
  // step.
  const std::pair<int, std::chrono::hours> steps[] = {{2, 0h}, {3, 24h}, {4, 48h}, {5, 72h}, {5, 24h}};
  for (const auto& [level, wait] : steps) {
    EXPECT_FALSE(Bank().smashLvl5Flag);
    OnSmashSucessful();
    EXPECT_EQ(Bank().level, level);
    if (wait > 0h) EXPECT_EQ(StateAfter(wait - 1min), "hidden");
    EXPECT_EQ(StateAfter(1min), "filling");
  }
  EXPECT_TRUE(Bank().smashLvl5Flag);
}

TEST(PiggyBank, AMissedSaleDemotesIt) {
  const std::pair<PiggyBankData, std::pair<int, int>> cases[] = {
      {{.level = 2, .gemCount = 220}, {2, 220}},
      {{.level = 3, .gemCount = 420}, {2, 0}},
      {{.level = 4, .gemCount = 520}, {2, 0}},
      {{.level = 5, .gemCount = 900, .missingCount = 2}, {4, 650}},
      {{.smashLvl5Flag = true, .level = 5, .gemCount = 900, .missingCount = 1}, {4, 650}},
      {{.smashLvl5Flag = true, .level = 5, .gemCount = 900, .missingCount = 2}, {2, 0}},
  };
  GameDriver game;
  for (const auto& [before, after] : cases) {
    Bank() = before;
    OnSmashMissed();
    EXPECT_EQ(std::pair(Bank().level, Bank().gemCount), after);
  }
}

TEST(PiggyBank, TheHomeButtonCountsAMissOnceWhenTheSaleEnds) {
  GameDriver game;
  game.ReachHome(OfferFullBank);
  ASSERT_TRUE(game.TapNamed("piggy_bank") && game.WaitForPopup(PopupType::PopupPiggyBank));
  Clock::Jump(24h);
  // The sale ends while the popup is open over the home button. The miss must be counted once, and
  // entering the home again after the restart must not add another.
  game.Step(2);
  EXPECT_FALSE(game.TapNamed("sale/buy", 0.1));
  ASSERT_TRUE(game.TapNamed("main/close"));
  game.Restart();
  game.ReachHome();
  EXPECT_FALSE(IsShown("piggy_bank"));
  EXPECT_EQ(Bank().missingCount, 1);
}

TEST(PiggyBank, PaysWhatWasOfferedEvenIfTheSaleEndsDuringThePayment) {
  GameDriver game;
  game.ReachHome(OfferFullBank);
  ASSERT_TRUE(game.TapNamed("piggy_bank") && game.WaitForPopup(PopupType::PopupPiggyBank));
  DoubleTap(game, "sale/buy");
  // The sale runs out between the tap and the confirmation. The 430 gems on offer must still be
  // paid and the level must rise to 4, where a miss would have dropped it to 2.
  Clock::Jump(24h);
  game.Step(2);
  ASSERT_TRUE(game.ConfirmPurchase());
  CollectReward(game);
  EXPECT_EQ(TextAt("gems/face/pill/text"), "430");
  EXPECT_EQ(game.StoredRecord().piggyBankData.level, 4);
  EXPECT_EQ(Bank().gemCount, 0);
}

TEST(PiggyBank, TheCollectPopupStashesAtOnceAndClosesItself) {
  GameDriver game;
  game.ReachHome(MakeRegular);
  for (const auto& [before, least, most] : {std::tuple{0, 8, 10}, {80, 80, 80}}) {
    Bank().gemCount = before;
    int hidden = 0;
    Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupPiggyBankCollect)->PostAnimateHideEvent = {
        kNoOwner, [&] { ++hidden; }};
    // One frame is enough for the gems to be in the bank, before the animation has run, so leaving
    // early loses nothing. A full bank stays at 80.
    game.Step();
    EXPECT_THAT(Bank().gemCount, testing::AllOf(testing::Ge(least), testing::Le(most)));
    game.Run(2);
    EXPECT_EQ(TextAt("saved/text"), std::to_string(Bank().gemCount));
    game.Run(2);
    EXPECT_EQ(hidden, 1);
  }
}

}  // namespace
