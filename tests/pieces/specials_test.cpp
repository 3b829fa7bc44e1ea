/*
 * Fires special pieces on small boards and compares which cells went, in what order and how far
 * apart in time. BlastRange does the firing and recording; its results are compared with drawings
 * in the same layout as the board, top row first, so y counts up from the last row. Later tests
 * cover protection, replacement, extra moves, the chameleon and the blueprint, some of them with a
 * plain LevelDriver.
 */
#include <gtest/gtest.h>

#include "core/base/global_events.h"
#include "core/util/game_pools.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/blast_range.h"
#include "pieces/kinds/simple_chip.h"

namespace {

constexpr int kRed = 0;
constexpr int kBlue = 4;
// Slightly more than two steps, so that rounding cannot fail a difference of exactly two.
constexpr double kFrames2 = 2.1 * Time::kStep;

bool IsShown(const Chip& chip) { return chip.entity.GetInChildren<SpriteRenderer>()->Enabled(); }

TEST(Specials, AnAreaBombClearsADiamondAtOnce) {
  BlastRange range({.board = R"(. . . .  . .
                                . . . .  . .
                                . . . r* . .
                                . . . .  . .)"});
  range.Fire({3, 1});
  // The digits give the order of clearing. The blast takes the cells with |dx| + |dy| of at most
  // 2, and all of them share the digit 1 because they go together.
  EXPECT_EQ(range.Order(), Drawn(R"(. . . 1 . .
                                    . . 1 1 1 .
                                    . 1 1 0 1 1
                                    . . 1 1 1 .)"));
  // Twelve cells of the diamond lie on the board; without the bomb's own, 11 pieces score 60 each.
  EXPECT_EQ(range.Game().Score(), 11 * 60);
}

TEST(Specials, ALineBombSweepsOutwardsAcrossGaps) {
  BlastRange range({.board = R"(. . .  . . . .
                                . . r- . - . .)"});
  range.Fire({2, 0});
  // The gap at (4, 0) does not stop the sweep, and the row above is untouched.
  EXPECT_EQ(range.Order(), Drawn(R"(. . . . . . .
                                    2 1 0 1 - 3 4)"));
  EXPECT_NEAR(range.SecondsBetween({2, 0}, {3, 0}), 0.2, kFrames2);
  // From x = 3 to x = 6 is three cells at 0.04 seconds each, so the gap takes its time like a
  // cell.
  EXPECT_NEAR(range.SecondsBetween({3, 0}, {6, 0}), 3 * 0.04, kFrames2);
}

TEST(Specials, ALineBombHitAlongItsLineFiresAcrossIt) {
  BlastRange range({.board = R"(.  . .  .
                                r- . b- .
                                .  . .  .)"});
  range.Fire({0, 1});
  // The blue bomb lies in the red one's row. Firing along that row again would clear nothing new,
  // so it clears column 2 instead.
  EXPECT_EQ(range.Gone(), Drawn(R"(. . x .
                                   x x x x
                                   . . x .)"));
}

TEST(Specials, PaintSpreadsOutwardsAlongEachArmOnly) {
  BlastRange range({.board = R"(. . .  . .
                                . . .  . .
                                . . r* . .
                                . . .  . .
                                . . .  . .)"});
  range.StartPaint({{1, 3}, {3, 2}});
  range.Fire({2, 2});
  // Paint at (3, 2) lies on the right arm and is carried on to (4, 2). The spot at (1, 3) is
  // within the blast but on no arm, so it stays where it is.
  EXPECT_EQ(range.Paint(), Drawn(R"(. . . . .
                                    . P . . .
                                    . . . P P
                                    . . . . .
                                    . . . . .)"));
}

TEST(Specials, ARainbowThatIsHitClearsTheColourThatHitItOrElseTheCommonest) {
  // Red clears cells 0 and 3. Without a colour, blue is chosen, as its three pieces outnumber two
  // red and one purple.
  for (const auto& [color, expected] : {std::pair{kRed, "x . x x . . ."}, {Chip::kNoColor, ". x x . x x ."}}) {
    BlastRange range({.board = "r b @ r b b p"});
    range.Fire({2, 0}, color);
    EXPECT_EQ(range.Gone(), Drawn(expected));
  }
}

TEST(Specials, OnlyARainbowThatWasUsedCountsForTheQuests) {
  BlastRange range({.board = "@ r @"});
  int rainbows = 0;
  GlobalEventObserver::TriggerSpecialBombEvent.Add(
      range.Game(), [&](ChipType type) { rainbows += type == ChipType::RainbowBomb ? 1 : 0; });
  range.Fire({0, 0});
  // This removes the second rainbow without using it, so the count must stay at 1.
  GamePools::DespawnEffectsAndBlocks();
  EXPECT_EQ(rainbows, 1);
}

TEST(Specials, ANewSpecialIsSparedOnlyWhileTheBoardIsBusy) {
  BlastRange range({.board = "r g b"});
  BoardManager& board = *BoardManager::main;
  const Ref<Chip> bomb = board.AddPowerup(1, 0, Powerup::SimpleBomb);
  bomb->SetMutekiTime(0.4);
  {
    const BusyHold busy(&GameMain::rolling);
    // The crush comes after 0.3 of the 0.4 seconds and must spare the bomb; 0.2 seconds later the
    // protection has run out.
    range.Run(0.3);
    board.SlotCrush({.x = 1, .y = 0});
    EXPECT_FALSE(bomb->destroying);
    range.Run(0.2);
    EXPECT_FALSE(bomb->isMuteki);
  }
  // With the hold gone, the same 0.4 seconds end within one step.
  bomb->SetMutekiTime(0.4);
  range.Step();
  EXPECT_FALSE(bomb->isMuteki);
}

TEST(Specials, APieceReplacedDuringItsEntranceComesBackClean) {
  BlastRange range({.board = "r g b"});
  // Each piece is replaced after three steps. The list ends with the kind it began with, so the
  // last bomb is of a kind whose entrance was already cut short.
  for (const Powerup kind : {Powerup::ColorHBomb, Powerup::RainbowBomb, Powerup::Chameleon, Powerup::ColorHBomb}) {
    BoardManager::main->AddPowerup(1, 0, kind, kBlue);
    range.Step(3);
  }
  const Ref<Chip> bomb = BoardManager::main->GetChip(1, 0);
  EXPECT_FALSE(IsShown(*bomb));
  range.Run(0.5);
  EXPECT_TRUE(IsShown(*bomb));
  EXPECT_EQ(range.Leftovers(), "");
}

TEST(Specials, TheExtraMovesPieceIsSeenAndPaysOnce) {
  BlastRange range({.board = "r g b", .moves = 10});
  const Ref<Chip> piece = BoardManager::main->AddPowerup(1, 0, Powerup::Plus5Move);
  EXPECT_TRUE(IsShown(*piece));
  piece->DestroyChip();
  // The piece is already being destroyed when the blast hits it. It must pay its five moves once,
  // 10 to 15, and not twice.
  range.Fire({1, 0});
  EXPECT_EQ(range.Game().MoveCount(), 15);
}

TEST(Specials, AChameleonChangesColourAfterAMoveButNotAfterASwapBack) {
  LevelDriver level({.board = R"(b b p - r~
                                 p y b - p)"});
  // This swap makes no match and goes back, so no turn has passed and the chameleon stays red.
  level.Play({0, 0}, {1, 0});
  EXPECT_EQ(BoardManager::main->GetChip(4, 1)->id, kRed);
  // Blue goes up to complete b b b in the top row. The chameleon stands apart behind the gap
  // column, so only its colour changes.
  level.Play({2, 0}, {2, 1});
  const Ref<SimpleChip> chameleon = BoardManager::main->GetChip(4, 1).As<SimpleChip>();
  EXPECT_NE(chameleon->id, kRed);
  EXPECT_EQ(chameleon->subType, SimpleChipSubType::Chameleon);
}

TEST(Specials, ABlueprintSurvivesBlastsAndIsCollectedAtItsExit) {
  LevelDriver level({.board = "plan\n g\n r|+out", .goals = "N0D:2", .mode = GoalTarget::BringDown});
  // The column bomb at the bottom clears its column, but the blueprint outlasts the blast and
  // drops to the exit. The goal asks for 2, so 1 is still open afterwards.
  BoardManager::main->GetChip(0, 0)->DestroyChip();
  level.Run(4);
  EXPECT_EQ(ReadBoard(), Drawn("_\n _\n _"));
  EXPECT_EQ(level.Game().countOfEachTargetCount[CollectBlockType::BringDown], 1);
  EXPECT_EQ(BlastRange::Leftovers(), "");
}

}  // namespace
