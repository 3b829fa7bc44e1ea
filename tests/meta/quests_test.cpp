/*
 * Tests how the day's quests are drawn, counted, stored, swapped and paid. Most tests put named
 * quests into the live record, then raise game events directly or let a simulated player cause
 * them, and read the progress back in list order. Restarts show that progress, claims and opened
 * chests are stored. The last tests do the same through the quest popup, its ads and its chests.
 */
#include <numeric>
#include <set>

#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "meta/meta_fixture.h"
#include "meta/quests/quest_pool.h"
#include "meta/quests/quest_utility.h"
#include "playtest/driver/home_player.h"
#include "playtest/driver/level_player.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

QuestData& Today() { return Record().questData; }
const QuestPool& Pool() { return *GameHub::Instance().questPool; }

void GiveQuests(std::initializer_list<const char*> names) {
  // Replaces the whole list, flags included, and stamps it with the present time, because quests
  // from another UTC date are drawn anew at the next start.
  Today() = {.currentDateTime = DateTimeUtility::GetUtcNow().ToString()};
  for (const char* name : names) Today().allQuest.push_back(Pool().GetQuestConfig(name)->CreateQuestInstance());
  // These lists run parallel to the quests and need the same length. The zeros are placeholders; a
  // test that swaps a quest sets its real position.
  Today().groupIndices.resize(names.size());
  Today().poolIndices.resize(names.size());
  QuestUtility::UpdateQuestList();
}

std::vector<int> Counts() {
  std::vector<int> counts;
  for (const auto& quest : Today().allQuest) counts.push_back(quest->currentCount);
  return counts;
}

void Complete(std::size_t count) {
  // A step of 1000 finishes a quest at once, and a quest already finished can be advanced again
  // without harm. Asking for more quests than the day has throws.
  for (std::size_t i = 0; i < count; ++i) Today().allQuest.at(i)->Advance(1000);
}

int Sum(const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

TEST(Quests, EveryQuestHasATextAndAPictureAndEveryGroupAnAlternative) {
  GameDriver game;
  for (const QuestPool::QuestGroup& group : Pool().questGroups) {
    // A group with one member would leave a swap nothing to change to.
    EXPECT_GE(group.size(), 2U);
    for (const auto& config : group) {
      // The lookup by name gives one config, so of two with the same name at least one would not
      // get itself back.
      EXPECT_EQ(Pool().GetQuestConfig(config->name), config) << config->name << " is used twice";
      EXPECT_TRUE(Sprite::Exists(config->picture)) << config->name;
      EXPECT_THAT(QuestUtility::GetQuestDescription(*config->CreateQuestInstance()),
                  testing::HasSubstr(std::to_string(config->targetCount)));
    }
  }
}

TEST(Quests, ADayDrawsTenGroupsAndLastsUntilAStartOnAnotherUtcDate) {
  GameDriver game({.utcOffset = 13h});
  game.InitGame();
  const std::vector<int> groups = Today().poolIndices;
  ASSERT_EQ(std::set(groups.begin(), groups.end()).size(), 10U);
  // The first three groups are fixed, the next two are drawn from groups 3 to 6 and the last five
  // from group 7 onwards, all ten different.
  EXPECT_THAT(std::span(groups).first(3), ElementsAre(0, 1, 2));
  EXPECT_THAT(std::span(groups).subspan(3, 2), testing::Each(testing::AnyOf(3, 4, 5, 6)));
  EXPECT_THAT(std::span(groups).last(5), testing::Each(testing::Ge(7)));
  Complete(3);
  Today().unboxProgress1 = true;

  for (const auto& [utc, sameDay] :
       {std::pair{DateTime(2025, 3, 12, 23, 58), true}, {DateTime(2025, 3, 13, 0, 1), false}}) {
    // Written before the restart, since the next game starts from the stored record.
    Model::Instance().WriteRecord();
    SetClock(utc);
    game.Restart();
    game.InitGame();
    EXPECT_EQ(QuestUtility::CompletedCount(), sameDay ? 3 : 0);
    EXPECT_EQ(Today().unboxProgress1, sameDay);
    EXPECT_EQ(Today().poolIndices.size(), 10U);
  }
}

TEST(Quests, EachKindCountsOnlyItsOwnEvents) {
  using Observer = GlobalEventObserver;
  GameDriver game;
  GiveQuests({"win_5", "spare_moves_3", "streak_3", "lose_1"});
  // Three wins count for the first quest. Only the win with 5 moves left is enough for the second:
  // 4 are too few, and the 9 belong to a loss. The streak goes 1, 2, 0, 0, 1. The second loss adds
  // nothing to a finished quest.
  for (const auto& [won, movesLeft] : {std::pair{true, 5}, {true, 0}, {false, 9}, {false, 0}, {true, 4}}) {
    Observer::InvokeFinishLevelEvent(won, movesLeft);
  }
  EXPECT_THAT(Counts(), ElementsAre(3, 1, 1, 1));

  GiveQuests({"earn_10", "spend_20", "line_h_8", "use_hammer_1", "any_booster_2", "start_bomb_1", "any_head_start_2"});
  // Earning counts 8 and then 15, which passes the target of 10 and is kept as it is; the 9 that
  // follow come too late to count. The -3 goes to the spending quest alone.
  for (const int change : {8, -3, 7, 9}) Record().AddGem(change);
  for (const ChipType type : {ChipType::HBomb, ChipType::VBomb}) Observer::InvokeTriggerSpecialBombEvent(type);
  Observer::InvokeUseIngameBoosterEvent(Match3::BoosterType::Shuffle);
  Observer::InvokeUseHeadStartBoosterEvent(Match3::HeadStartBoosterType::Rocket);
  EXPECT_THAT(Counts(), ElementsAre(15, 3, 1, 0, 1, 0, 1));
}

TEST(Quests, CountRealPlayOnceAcrossLevelStartsAndARestart) {
  LevelDriver game;
  game.ReachHome();
  GiveQuests({"win_5", "decorate_3", "line_h_15", "line_v_15", "bomb_10"});
  int specials = 0;
  const auto winALevel = [&] {
    // Counts the horizontal bombs apart from the quests, so that the expected number comes from
    // what really happened in play. It is added anew for each level because the game is restarted
    // in between.
    GlobalEventObserver::TriggerSpecialBombEvent.Add(kNoOwner,
                                                     [&](ChipType type) { specials += type == ChipType::HBomb; });
    game.Start(2);
    ASSERT_EQ(LevelPlayer(PlayerKind::Greedy).PlayToEnd(game), LevelPlayer::Result::Win);
    game.Run(3);
  };
  winALevel();
  game.Restart();
  game.ReachHome([](PlayerData& record) { record.cointCount = 9000; });
  ASSERT_TRUE(HomePlayer(game).Buy(HomePlayer::OfferedIds().at(0)));
  winALevel();

  game.Restart();
  EXPECT_GT(specials, 0);
  // Progress made one bomb at a time stops at the target, hence the limit of 15. The last two
  // quests depend on how the levels went and are not measured.
  EXPECT_THAT(Counts(), ElementsAre(2, 1, std::min(specials, 15), testing::_, testing::_));
}

TEST(Quests, CountBoostersAndGemsUsedInPlay) {
  LevelDriver game;
  game.ReachHome([](PlayerData& record) {
    record.match3Data.level = 9;
    record.gemCount = 60;
    // A life has to be missing, or the store would have no refill to sell. The refill takes all 60
    // gems in one payment, so the quest for 20 ends at 60.
    record.stamina.Add(-1);
    GiveQuests({"any_head_start_2", "any_booster_2", "spend_20"});
  });
  ASSERT_TRUE(game.TapNamed("currency/lives") && game.WaitForPopup(PopupType::PopupStaminaStore) &&
              game.TapNamed("refill"));
  ASSERT_TRUE(game.TapNamed("hud/play") && game.WaitForPopup(PopupType::PopupGameStart));
  ASSERT_TRUE(game.TapNamed("start_moves") && game.TapNamed("ButtonPlay"));
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::Match3SceneName));
  game.Settle();
  ASSERT_TRUE(game.TapNamed("boosters/shuffle"));
  game.Run(3);
  game.Restart();
  EXPECT_THAT(Counts(), ElementsAre(1, 1, 60));
}

TEST(Quests, AStoredQuestThatCannotBeUsedLeavesEveryList) {
  GameDriver game;
  // The second entry names an unknown quest and the third has unreadable data. Both must vanish
  // from all parallel lists together, so that the last quest keeps its own group position 1 and
  // pool 6.
  QuestData stored{.data = {R"({"currentCount":1})", "{}", "not json", R"({"claimed":true,"currentCount":8})"},
                   .types = {"win_3", "retired", "earn_10", "line_v_8"},
                   .groupIndices = {0, 7, 8, 1},
                   .poolIndices = {0, 1, 2, 6}};
  QuestUtility::RestoreQuests(stored, Pool());
  EXPECT_THAT(stored.types, ElementsAre("win_3", "line_v_8"));
  EXPECT_THAT(stored.groupIndices, ElementsAre(0, 1));
  EXPECT_THAT(stored.poolIndices, ElementsAre(0, 6));
  EXPECT_TRUE(stored.allQuest.at(1)->Claimed());
}

TEST(QuestPopup, AClaimPaysOnceAndTheButtonsNoticeFollows) {
  GameDriver game;
  game.ReachHome([](PlayerData&) {
    GiveQuests({"win_3", "win_5", "earn_20"});
    Complete(2);
  });
  EXPECT_TRUE(IsShown("daily_quests/face/notice"));
  ASSERT_TRUE(game.TapNamed("daily_quests") && game.WaitForPopup(PopupType::PopupDailyQuest));
  DoubleTap(game, "quest1/claim");
  // Tapped while the first claim is still being counted, so it must pay nothing yet.
  ASSERT_TRUE(game.TapNamed("quest2/claim"));
  EXPECT_EQ(Record().gemCount, 3) << "the second claim must wait for the count";
  game.Run(2);
  DoubleTap(game, "quest2/claim");
  game.Run(2);
  // The two claims paid 3 and 5 gems, and these count as earned for the third quest.
  EXPECT_EQ(TextAt("quest3/progress/text"), "8/20");
  ASSERT_TRUE(game.TapNamed("main/close"));
  EXPECT_FALSE(IsShown("daily_quests/face/notice"));

  game.Restart();
  EXPECT_FALSE(QuestUtility::IsAnyClaimable());
  EXPECT_EQ(Record().gemCount, 8);
}

TEST(QuestPopup, ASwapGoesRoundTheGroupAndOnlyTheNewQuestCounts) {
  GameDriver game;
  game.ReachHome([](PlayerData&) {
    GiveQuests({"win_5"});
    // Puts the quest at position 2 of its group, from where one swap leads round to "win_3". An ad
    // closed early must not swap, and two quick taps must move only one step.
    Today().groupIndices = {2};
  });
  game.OpenPopup(PopupType::PopupDailyQuest);
  ASSERT_TRUE(game.TapNamed("quest1/swap") && game.CloseAdEarly());
  EXPECT_EQ(TextAt("quest1/description"), "Win 5 levels");
  DoubleTap(game, "quest1/swap");
  ASSERT_TRUE(game.WatchAd());
  EXPECT_EQ(TextAt("quest1/description"), "Win 3 levels");
  GlobalEventObserver::InvokeFinishLevelEvent(true, 0);
  EXPECT_THAT(Counts(), ElementsAre(1));
}

TEST(QuestPopup, EachChestOpensOnceWhenEnoughQuestsAreDone) {
  GameDriver game;
  game.ReachHome(MakeRegular);
  for (const auto& [chest, needed] : {std::pair{"chest_1", 3U}, {"chest_2", 7U}, {"chest_3", 10U}}) {
    // One quest too few: the tap may bring neither an ad nor a reward. The popup then stays open
    // while the missing quest is finished, so the chest has to notice it without being opened
    // anew.
    Complete(needed - 1);
    game.OpenPopup(PopupType::PopupDailyQuest);
    ASSERT_TRUE(game.TapNamed(chest));
    game.Run(0.5);
    EXPECT_FALSE(game.IsAdShowing() || game.TopPopupType() == PopupType::PopupReward);
    Complete(needed);
    DoubleTap(game, chest);
    game.Run(0.5);
    // Not every chest asks for an ad, so one is watched only if it appears.
    if (game.IsAdShowing()) ASSERT_TRUE(game.WatchAd());
    CollectReward(game);
  }
  game.Restart();
  game.ReachHome();
  game.OpenPopup(PopupType::PopupDailyQuest);
  EXPECT_FALSE(IsShown("chest_1") || IsShown("chest_2") || IsShown("chest_3"));
  // The sums leave open which kinds of booster the chests gave.
  EXPECT_EQ(Sum(Record().match3Data.headStartBoosterCounts), 6 + 3);
  EXPECT_EQ(Sum(Record().match3Data.ingameBooster), 10 + 1);
  // The tolerance covers the time that passes during the restart and the way home.
  EXPECT_NEAR(Record().stamina.GetInfinityRemainingTime(), 900, 20);
}

}  // namespace
