/*
 * Plays boosters on small drawn boards through the same taps a player makes, then compares the
 * board, the booster counts, the gems and the moves. Most tests select a booster, tap a cell and
 * let the board settle before they read it. A cell is given as column and row, with row 0 at the
 * bottom of the drawing. Counts and gems live in the player's record, which outlasts a single
 * level, so tests that start several levels top them up.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/cells/slot.h"
#include "board/model/map_data.h"
#include "board/obstacles/block_interface.h"
#include "core/base/global_events.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/level_player.h"

namespace {

using Match3::BoosterType;
using testing::HasSubstr;

// No three alike stand in a line, so nothing is crushed unless a booster acts.
constexpr const char* kBoard = "g b y\n b r g\n y g b";

/// A level played by someone who has every booster unlocked.
class BoosterLevel : public LevelDriver {
 public:
  // The default of 20 is the highest unlock level among the boosters here, that of the bomb. It is
  // written to the record before the level starts.
  explicit BoosterLevel(const TextLevel& level, int playerLevel = 20) {
    Record().match3Data.level = playerLevel;
    Start(level);
  }

  void Select(const char* booster) {
    // A failed assertion leaves only this method, so Use would still go on to tap the cell.
    ASSERT_TRUE(TapNamed(fmt::format("boosters/{}", booster)));
    Run(0.3);
  }

  void Use(const char* booster, BoardPosition cell) {
    Select(booster);
    Tap(CellPoint(cell));
    Settle();
  }

  static int Count(BoosterType type) { return Record().match3Data.GetIngameBoosterCount(type); }
  // The guide is on screen only while a chosen booster waits for its cell.
  static bool IsAiming() { return !FindNamed("boosterGuide").empty(); }
};

TEST(Booster, EachActsOnItsCellForOneOfItsCountAndNoMove) {
  // What stood above a hit cell falls: the hammer removes the red in the middle and the blue over
  // it takes its place. The bomb clears all nine cells and is expected to raise no use event.
  const struct {
    const char* name;
    BoosterType type;
    const char* after;
    int useEvents;
  } cases[] = {
      {"hammer", BoosterType::Hammer, "g _ y\n b b g\n y g b", 1},
      {"h_rocket", BoosterType::HBomb, "_ _ _\n g b y\n y g b", 1},
      {"v_rocket", BoosterType::VBomb, "g _ y\n b _ g\n y _ b", 1},
      {"bomb", BoosterType::CandyPack, "_ _ _\n _ _ _\n _ _ _", 0},
  };
  for (const auto& booster : cases) {
    SCOPED_TRACE(booster.name);
    BoosterLevel level({.board = "g+! b+! y+!\n b+! r+! g+!\n y g b"});
    int uses = 0;
    GlobalEventObserver::UseIngameBoosterEvent.Add(kNoOwner, [&](BoosterType type) { uses += type == booster.type; });
    level.Use(booster.name, {1, 1});

    EXPECT_EQ(ReadBoard(), Drawn(booster.after));
    EXPECT_EQ(level.Count(booster.type), 1);
    EXPECT_EQ(level.Game().MoveCount(), 20);
    EXPECT_EQ(uses, booster.useEvents);
    EXPECT_FALSE(level.IsAiming());
  }
}

TEST(Booster, TheBoardComesToRestWholeWhateverIsHit) {
  for (const char* booster : {"hammer", "h_rocket", "bomb"}) {
    BoosterLevel level({.board = kBoard});
    for (const char* target : {"r-", "r|", "r*", "r~", "@", "candy", "r+L", "r*+L", "X1", "X3", "O4", "r+T2"}) {
      SCOPED_TRACE(fmt::format("{} on {}", booster, target));
      // Each use takes one, so the counts are set again before every start.
      level.Record().match3Data.ingameBooster.assign(Match3::kBoosterTypeCount, 2);
      level.Start({.board = fmt::format(". . . . .\n . . . . .\n . . {} . .\n . . . . .", target), .refill = true});
      level.Use(booster, {2, 1});
      // With refill on, a cell left without a block or a chip means that falling stopped too
      // early.
      for (const Slot* cell : BoardManager::main->AllSlots()) EXPECT_TRUE(cell->block || cell->GetChip());
      EXPECT_FALSE(level.Game().isLockDrop);
    }
  }
}

TEST(Booster, ARocketHitsAnObstacleOnceAndSparesWhatCannotBeDestroyed) {
  BoosterLevel level({.board = kBoard});
  // One hit takes a single layer, so X3 becomes X2 and the y only loses its cover. The plan stays,
  // and the chip beyond it is still hit.
  for (const auto& [before, after] : {std::pair{"g X3 b", "_ X2 _"}, {"g y+L b", "_ y _"}, {"g plan b", "_ plan _"}}) {
    level.Record().match3Data.AddIngameBooster(BoosterType::HBomb, 1);
    level.Start({.board = before});
    level.Use("h_rocket", {1, 0});
    EXPECT_EQ(ReadBoard(), Drawn(after));
  }
}

TEST(Booster, TheHammerWaitsForACellThatItCanHit) {
  BoosterLevel level({.board = "plan candy _ r"});
  level.Select("hammer");
  // None of these three can be hit, so the taps must neither spend the hammer nor end the aiming.
  for (const int x : {0, 1, 2}) level.Tap(level.CellPoint({x, 0}));
  level.Run(1);
  EXPECT_TRUE(level.IsAiming());

  level.Tap(level.CellPoint({3, 0}));
  // A second tap on the same cell must not spend another hammer; the count goes from 2 to 1.
  level.Tap(level.CellPoint({3, 0}));
  level.Settle();
  EXPECT_EQ(ReadBoard(), Drawn("plan candy _ _"));
  EXPECT_EQ(level.Count(BoosterType::Hammer), 1);
}

TEST(Booster, TheHammerEndsASafeAndAMouldForGood) {
  for (const char* board : {"O6.1.1 r g", "slime r g"}) {
    BoosterLevel level({.board = board});
    level.Use("hammer", {0, 0});
    // The block is still on its cell after the hit, but no longer accepts a hammer.
    EXPECT_FALSE(BoardManager::main->GetBlock(0, 0)->EnableBoosterHammer()) << board;
    EXPECT_FALSE(level.Game().isMagicHammerUsing);
  }
}

TEST(Booster, MovesOnlyTheRegionsThatItHits) {
  BoosterLevel level({.board = R"(r r g r - -
                                  - - - - - -
                                  b b y b - -)",
                      .row = {.moving = "0222:41"}});
  // The move crushes in the region, which slides back to its start; the hammer then hits outside it.
  level.Play({5, 2}, {4, 2});
  level.Use("hammer", {1, 0});
  // The bottom row lies outside the region, so this hit leaves the region where it was.
  EXPECT_EQ(ReadBoard(), Drawn(R"(_ _ _ g
                                  - - - -
                                  b _ y b)"));
  // This hit lands inside the region, which then moves two columns to the right while the bottom
  // row stays.
  level.Use("hammer", {3, 2});
  EXPECT_EQ(ReadBoard(), Drawn(R"(- - _ _ _ _
                                  - - - - - -
                                  b _ y b - -)"));
}

TEST(Booster, ShippedLevelsPlayOnAfterBoostersOnAnyCell) {
  constexpr int kFirstWithoutTutorial = 30;
  constexpr int kStride = 7;
  LevelDriver level;
  LevelPlayer player(PlayerKind::Random);
  // A fixed seed makes every run choose the same cells, so a failure can be repeated.
  Generator random(5);
  for (int number = kFirstWithoutTutorial; number <= MapData::LevelCount(); number += kStride) {
    SCOPED_TRACE(number);
    level.Record().match3Data.ingameBooster.assign(Match3::kBoosterTypeCount, 1);
    level.Start(number);
    for (const char* booster : {"hammer", "h_rocket", "shuffle", "v_rocket", "bomb"}) {
      // A booster or the turn after it may have ended the level, and then the rest cannot be used.
      if (level.Game().isGameResult) break;
      ASSERT_TRUE(level.TapNamed(booster));
      level.Run(0.3);
      // Many cells refuse a booster, so random ones are tapped until one is accepted. The shuffle
      // needs no cell and skips the loop.
      for (int tap = 0; tap < 100 && BoosterLevel::IsAiming(); ++tap) {
        const std::vector<Ref<Slot>> cells = BoardManager::main->AllSlots();
        const int pick = random.Range(0, static_cast<int>(cells.size()));
        level.Tap(level.ScreenPoint(cells.at(static_cast<std::size_t>(pick))->entity));
      }
      // The board must still offer a turn after the booster.
      ASSERT_TRUE(player.TakeTurn(level)) << booster << level.Describe();
      level.Settle();
    }
  }
}

TEST(Booster, ASecondPressOrTheBackKeyPutsItAwayForFree) {
  BoosterLevel level({.board = kBoard});
  level.Select("hammer");
  // While the hammer is aiming, the other boosters cannot be pressed.
  EXPECT_FALSE(level.TapNamed("boosters/bomb", 0.2));
  // The second press puts the hammer away, so the tap on the cell below does nothing.
  level.Select("hammer");
  level.Tap(level.CellPoint({1, 1}));
  level.Select("bomb");
  level.PressKey(Key::Back);
  level.Run(3);

  EXPECT_FALSE(level.IsAiming());
  EXPECT_FALSE(level.Game().isMagicHammerUsing);
  EXPECT_EQ(ReadBoard(), Drawn(kBoard));
  // Every count is still at its starting value of two.
  EXPECT_THAT(level.Record().match3Data.ingameBooster, testing::Each(2));
}

TEST(Booster, IsLockedBelowItsLevel) {
  for (const auto& [booster, unlock] : {std::pair{"hammer", 11}, {"h_rocket", 13}, {"v_rocket", 13}, {"bomb", 20}}) {
    // One level short of the unlock, a press gives only a message that names the level needed.
    BoosterLevel level({.board = kBoard}, unlock - 1);
    level.Select(booster);
    EXPECT_THAT(level.ToastText(), HasSubstr(std::to_string(unlock)));
    EXPECT_FALSE(level.IsAiming());

    level.Record().match3Data.level = unlock;
    level.Start({.board = kBoard});
    level.Select(booster);
    EXPECT_TRUE(level.IsAiming());
  }
}

TEST(Booster, WithNoneLeftThreeAreSold) {
  BoosterLevel level({.board = kBoard});
  level.Record().match3Data.ingameBooster.assign(Match3::kBoosterTypeCount, 0);
  for (const auto& [booster, cost] : {std::pair{"hammer", 60}, {"h_rocket", 60}, {"v_rocket", 60}, {"bomb", 100}}) {
    // Set again for each booster, so the most expensive one leaves 101 - 100 = 1.
    level.Record().gemCount = 101;
    level.Select(booster);
    ASSERT_TRUE(level.TapNamed("PopupPurchaseBooster/main/buy"));
    level.Run(3);
    EXPECT_EQ(level.Record().gemCount, 101 - cost);
    EXPECT_EQ(level.FindNamed(fmt::format("{}/face/Button_number", booster)).size(), 1);
    EXPECT_FALSE(level.IsAiming());
  }
  // The zero is the shuffle, the one booster not bought here; each of the others gains three.
  EXPECT_THAT(level.Record().match3Data.ingameBooster, testing::ElementsAre(3, 3, 0, 3, 3));
}

TEST(Booster, AShuffleCostsOneOfItsCountThenTenGemsEvenWhenTappedTwice) {
  BoosterLevel level({.board = ". . . . .\n . . . . .\n . . . . .\n . . . . ."});
  // Leaves one shuffle, so the first round uses that and the second has to pay with gems.
  level.Record().match3Data.AddIngameBooster(BoosterType::Shuffle, -1);
  level.Record().gemCount = 19;
  for (const int gemsAfter : {19, 9}) {
    const std::string before = ReadBoard();
    level.Select("shuffle");
    // Comes while the first shuffle is under way and must cost nothing: the gems go from 19 to 9,
    // not lower.
    level.Select("shuffle");
    level.Settle();
    EXPECT_NE(ReadBoard(), before);
    EXPECT_EQ(level.Count(BoosterType::Shuffle), 0);
    EXPECT_EQ(level.Record().gemCount, gemsAfter);
  }
  // Nine gems are too few for a third shuffle, so the offer of more gems opens instead.
  level.Select("shuffle");
  EXPECT_EQ(level.TopPopupType(), PopupType::PopupGetMoreGems);
  EXPECT_EQ(level.Game().MoveCount(), 20);
}

TEST(Booster, CanWinTheLevel) {
  BoosterLevel level({.board = kBoard, .goals = "N1:1"});
  level.Use("bomb", {0, 0});
  EXPECT_TRUE(level.WaitForPopup(PopupType::PopupGameWin, 30));
  // The booster is paid for even when its hit ends the level.
  EXPECT_EQ(level.Count(BoosterType::CandyPack), 1);
}

}  // namespace
