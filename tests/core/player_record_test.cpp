/*
 * Checks how the player's record is read, mended, written and changed. The tests put a text in the
 * record's file, let Model load it, change the record through its own methods and then read either
 * the fields or the file again. The later tests turn to the parts with rules of their own: bought
 * items of a room, lives that return by the clock, and rewards that stop at the largest number.
 * The driver's clock moves only as the tests tell it, which makes the times exact.
 */
#include <gmock/gmock.h>

#include <climits>

#include "core/base/global_events.h"
#include "core/player/model.h"
#include "engine/app/files.h"
#include "playtest/driver/driver.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The text is compared byte for byte after a load and a write, so its keys stand in the order in
// which they are written, without spaces. A new field in the record has to be added here at its
// place. Counts such as cointCount differ from those of a new player, so a value that was not read
// would show.
constexpr const char* kStoredRecord =
    R"({"localFirstActiveTime":"2025-01-01 09:00:00","localLastActiveTime":"2025-03-12 10:00:00",)"
    R"("enterGameTimeCount":1,"cointCount":2,"gemCount":3,"freeGemAdCounter":4,"purchasedStartPack":true,)"
    R"("starterPackExpiredTime":"a","weeklyPackPurchaseNo":5,"monthlyPackPurchaseNo":6,)"
    R"("lastReceiveDailyBonusTime":"b","currentDailyBonusDay":6,"nextFreeSpinAdsTime":"c","lastSpinTime":"d",)"
    R"("noAds":true,"appRated":true,)"
    R"("stamina":{"count":3,"lastTimeAdded":"e","lastTimeInfinityAdded":"f","infinityTime":7},)"
    R"("piggyBankData":{"removed":true,"enterPeriod":true,"smashLvl5Flag":true,"level":2,"gemCount":8,)"
    R"("missingCount":9,"nextLevelAvailaibleTime":"g","periodExpireTime":"h","periodAvailableTime":"i"},)"
    R"("match3Data":{"level":10,"ingameBooster":[1,2,3,4,5,6],"headStartBoosterCounts":[7,8,9],)"
    R"("showTutorialStartBooster":[true,false,true],"showTutorialIngameBooster":[false,true,false,true,false],)"
    R"("jewelPackId":"orchard","unlockedJewelPackIds":["jp","orchard"]},)"
    R"("homeDesignData":{"currentRoomId":1,"unlockedRoomData":[{"roomId":1,"enterTimeCount":4,)"
    R"("boughtItemData":[{"id":"tuong","variantIndex":1,"variantUnlockedBits":3}]}]},)"
    R"("questData":{"currentDateTime":"j","unboxProgress1":true,"unboxProgress2":true,"unboxProgress3":true,)"
    R"("data":["{}"],"types":["k"],"groupIndices":[1],"poolIndices":[2]},)"
    R"("tempData":{"rewardedVideoCount":1,"extra3MovesRewardCount":2,"winLevelCount":3,"loseLevelCount":4,)"
    R"("push_level_gequal44_event":true,"earnedGemCount":5,"push_earnedGemCount_event":true,)"
    R"("push_freeGems7th_event":true,"spentIAP":4.99,"push_spentIAP_event":true,"push_retention_day7":true}})";

class PlayerRecord : public testing::Test {
 protected:
  // Throws when there is nothing to read, so a test that expects an empty text also proves that
  // the file is there.
  static std::string File() { return ReadFile(PlayerData::GetFilePath()).value(); }

  void Load(std::string_view text) {
    ReplaceFile(PlayerData::GetFilePath(), text);
    model.Load();
  }

  void BuildRoom(int itemCount) {
    Decor::PlayRoomData::Items items;
    for (int number = 0; number < itemCount; ++number) {
      items.push_back(std::make_shared<Decor::DesignItemData>());
      items.back()->id = fmt::format("item{}", number);
    }
    model.UpdateCurrentRoomItemData(items);
  }

  // The driver has to come first, so that it is set up before the model is first asked for. The
  // record is a reference into the model and keeps showing its present state after a load.
  Driver driver;
  Model& model = Model::Instance();
  PlayerData& record = model.playerData;
};

TEST_F(PlayerRecord, ANewPlayerStartsInRoomOneWithCoinsLivesAndBoosters) {
  model.Load();
  EXPECT_EQ(File(), "");
  EXPECT_EQ(PlayerData::current, &record);
  EXPECT_EQ(record.cointCount, 500);
  EXPECT_EQ(record.stamina.count, 5);
  EXPECT_EQ(record.localFirstActiveTime, "2025-03-12 10:00:00");
  EXPECT_THAT(record.match3Data.ingameBooster, ElementsAre(2, 2, 2, 2, 2));
  EXPECT_THAT(record.match3Data.unlockedJewelPackIds, ElementsAre("jp"));
  EXPECT_EQ(record.homeDesignData, (Decor::PlayerHomeDesignData{1, {{.roomId = 1}}}));
}

TEST_F(PlayerRecord, TheFileKeepsItsKeysInOrderAndReadsBackEqual) {
  Load(kStoredRecord);
  ASSERT_TRUE(model.WriteRecord());
  EXPECT_EQ(File(), kStoredRecord);
}

TEST_F(PlayerRecord, ValuesOutOfRangeAreMendedAndTheRestIsKept) {
  // The room count is the upper bound for the room id, so it has to be set before loading: room 99
  // becomes room 6, which is then the one unlocked room. The other values are pulled to the
  // nearest bound, 9 to 6 and -1 to 0, but a booster list of only four entries is replaced as a
  // whole by the starting one.
  model.roomCount = 6;
  Load(R"({"cointCount":1e30,"gemCount":7,"currentDailyBonusDay":9,"freeGemAdCounter":-1,"unknown":[],"stamina":null,)"
       R"("match3Data":{"level":33,"ingameBooster":[9,9,9,9]},"homeDesignData":{"currentRoomId":99}})");
  EXPECT_EQ(record.cointCount, INT_MAX);
  EXPECT_EQ(record.gemCount, 7);
  EXPECT_EQ(record.match3Data.level, 33);
  EXPECT_EQ(record.currentDailyBonusDay, 6);
  EXPECT_EQ(record.freeGemAdCounter, 0);
  EXPECT_THAT(record.match3Data.ingameBooster, ElementsAre(2, 2, 2, 2, 2));
  EXPECT_EQ(record.homeDesignData, (Decor::PlayerHomeDesignData{6, {{.roomId = 6}}}));
}

TEST_F(PlayerRecord, AFileThatIsNoRecordIsMovedAsideAndReported) {
  const std::multiset<std::string> broken = {R"({"cointCount":12)", R"({"stamina":{"count":"many"}})", "[1]"};
  const LogCapture log;
  for (const std::string& text : broken) Load(text);
  EXPECT_TRUE(log.Contains("stamina: count: a number is expected"));
  EXPECT_EQ(record.cointCount, 500);

  // Contents are compared and not names, in a set because a folder is listed in no fixed order.
  // Equality means that no broken text overwrote another and that no further file is left in the
  // folder.
  std::multiset<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(driver.DataFolder())) kept.insert(*ReadFile(file));
  EXPECT_EQ(kept, broken);
}

TEST_F(PlayerRecord, AReloadUndoesNothingEvenWhenTheWriteFails) {
  Load(kStoredRecord);
  record.AddCoin(10);
  // Reload writes before it reads, or the 10 coins would be gone: 2 on file, 12 in memory, 12 on
  // file afterwards. It does so without a room, which Save would insist on.
  model.Reload();
  EXPECT_EQ(PlayerData::FromJson(File()).cointCount, 12);

  // No file can take the place of a folder.
  std::filesystem::remove(PlayerData::GetFilePath());
  std::filesystem::create_directory(PlayerData::GetFilePath());
  const LogCapture log;
  record.AddCoin(10);
  model.Reload();
  EXPECT_TRUE(log.Contains("was not saved"));
  EXPECT_EQ(record.cointCount, 22);
}

TEST_F(PlayerRecord, SaveNeedsAWholeRoom) {
  model.Load();
  // Fourteen items are one too few, so the file stays empty; the fifteenth makes the room whole.
  BuildRoom(14);
  model.Save();
  EXPECT_EQ(File(), "");
  BuildRoom(15);
  model.Save();
  EXPECT_EQ(PlayerData::FromJson(File()).cointCount, 500);
}

TEST_F(PlayerRecord, BoughtItemsStayWithTheirRoomAndTheirAppliedVariant) {
  model.Load();
  EXPECT_FALSE(model.UpdatePlayerHomeDesignData());
  BuildRoom(3);
  Decor::DesignItemData& item = *model.playRoomData.GetItemData("item1");
  item.Unlock();
  item.UnlockVariant(1);
  // Variant 2 is only being previewed over variant 1. What is stored is the applied variant 1,
  // together with the bits 2, which is 1 shifted left by the number of the unlocked variant.
  item.variantBeforePreview = 1;
  item.variantIndex = 2;

  Decor::PlayerHomeDesignData& home = record.homeDesignData;
  home.SetUnlockRoom(2);
  // The id already says room 2 while the items are still those of room 1. They have to be stored
  // under room 1 both times, and room 2 has to stay empty.
  model.playRoomData.id = 2;
  model.UpdatePlayerHomeDesignData();
  model.UpdatePlayerHomeDesignData();  // A save while the new room loads.
  EXPECT_EQ(home.currentRoomId, 2);
  EXPECT_THAT(home.GetUnlockedRoomData(1)->boughtItemData, ElementsAre(Decor::UnlockedDesignItemData{"item1", 1, 2}));
  EXPECT_TRUE(home.GetUnlockedRoomData(2)->boughtItemData.empty());

  home.currentRoomId = 1;
  BuildRoom(3);
  EXPECT_TRUE(model.playRoomData.GetItemData("item1")->IsUnlocked());
  EXPECT_EQ(model.playRoomData.GetItemData("item1")->variantIndex, 1);
}

TEST_F(PlayerRecord, LivesComeBackByTheClockAndNeverGoBelowZero) {
  struct Case {
    std::chrono::seconds later;
    int lives;
    int remaining;
  };
  // A life takes 1800 seconds, and 3 are left after the loss. After 2000 seconds one is back and
  // 200 count towards the next, leaving 1600. A clock set back by 100 only lengthens the wait to
  // 1900, but a whole day back would take 48 lives, so the count stops at 0 and the wait starts
  // afresh.
  for (const auto& [later, lives, remaining] :
       {Case{2000s, 4, 1600}, {3600s, 5, 0}, {-100s, 3, 1900}, {-24h, 0, 1800}}) {
    Stamina stamina{.count = 5};
    stamina.Add(-2);
    Clock::Jump(later);
    // Asking for the time is what brings the count up to date, so it has to come before the count
    // is read.
    EXPECT_EQ(stamina.GetRemainingTime(), remaining) << later.count();
    EXPECT_EQ(stamina.count, lives) << later.count();
  }
  // A time that cannot be read gives full lives rather than none.
  Stamina broken{.count = 0, .lastTimeAdded = "?"};
  broken.GetRemainingTime();
  EXPECT_TRUE(broken.IsFull());
}

TEST_F(PlayerRecord, UnlimitedLivesAddUpAndSpareTheCount) {
  Stamina stamina{.count = 1};
  stamina.AddInfinity(200);
  // Of the first 200 seconds 100 are left, and 3600 more make 3700.
  Clock::Jump(100s);
  stamina.AddInfinity(3600);
  stamina.Add(-1);
  EXPECT_EQ(stamina.count, 1);
  // The second argument makes the loss count even while lives are unlimited, so the last one is
  // gone when that time runs out.
  stamina.Add(-1, true);
  EXPECT_EQ(stamina.GetInfinityRemainingTime(), 3700);
  EXPECT_TRUE(stamina.Available());
  Clock::Jump(3701s);
  EXPECT_FALSE(stamina.Available());
}

TEST_F(PlayerRecord, RewardsReachTheirCountsAndSaturate) {
  using enum RewardType;
  model.Load();
  std::vector<int> gemChanges;
  GlobalEventObserver::ChangeGemEvent.Add(kNoOwner, [&](int change) { gemChanges.push_back(change); });
  record.GiveReward({.DisableAds = true,
                     .RewardItems = {{CurrencyCoin, INT_MAX},
                                     {CurrencyGem, 5},
                                     {CurrencyStamina, INT_MAX},
                                     {StartBoosterMove, -9},
                                     {StartBoosterRocket, 1},
                                     {StartBoosterBomb, INT_MAX},
                                     {IngameBoosterHammer, 1},
                                     {IngameBoosterCandyPack, 2},
                                     {IngameBoosterShuffle, 3},
                                     {IngameBoosterHRocket, 4},
                                     {IngameBoosterVRocket, 5}}});
  // Only 5 gems are there, so the count stops at 0, yet listeners are told the -10 that was asked
  // for. The earned total counts gains only and stays at 5.
  record.AddGem(-10);
  EXPECT_TRUE(record.noAds);
  EXPECT_EQ(record.cointCount, INT_MAX);
  EXPECT_EQ(record.stamina.count, 5);
  EXPECT_EQ(record.gemCount, 0);
  EXPECT_EQ(record.tempData.earnedGemCount, 5);
  EXPECT_THAT(gemChanges, ElementsAre(5, -10));
  // Each booster starts at 2: taking 9 stops at 0, adding 1 gives 3, and adding the largest number
  // stays there instead of overflowing.
  EXPECT_THAT(record.match3Data.headStartBoosterCounts, ElementsAre(0, 3, INT_MAX));
  EXPECT_THAT(record.match3Data.ingameBooster, ElementsAre(3, 4, 5, 6, 7));
}

}  // namespace
