/*
 * Follows whole levels from head start to win or loss: goals, coins, the bonus phase, bought
 * moves, menus and window layout. Most tests take a board that one red match wins or loses, then
 * wait for a stage such as outOfGame. The match is only swiped, not waited for, so each test
 * chooses how far to run before it looks. Player data is changed after the driver is built and
 * before the step that reads it.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/hud/collect_block_view.h"
#include "play/hud/game_progress_info_view.h"
#include "play/hud/match3_game_ui.h"
#include "playtest/driver/level_driver.h"

namespace {

constexpr CollectBlockType kRed = CollectBlockType::NormalRed;

/// One move wins it. The rows above are for the bonus phase to spend moves on.
TextLevel OneMoveFromWinning(int moves) {
  // The gap row keeps the gems above from falling into the match row. Swiping (3, 0) to (2, 0)
  // gives r r r, one more than the goal of 2 needs.
  return {.board = ". . . . . . .\n . . . . . . .\n - - - - - - -\n r r g r - - -", .goals = "N1:2", .moves = moves};
}

void MakeTheRedMatch(LevelDriver& level) { level.Swipe({3, 0}, {2, 0}); }

Match3::GameProgressInfoView& Panel() { return *Match3GameUI::Instance()->progressInfoView; }

TEST(Goals, OnlyTheNeededGemsFlyAndTheWinWaitsForTheLast) {
  LevelDriver level(OneMoveFromWinning(5));
  GameMain& game = level.Game();
  const CollectBlockPlayView& icon = *Panel().dicCollectObjs.at(kRed);
  MakeTheRedMatch(level);

  // Success is known as soon as the gems are counted, while they are still flying; the result has
  // to wait for them.
  ASSERT_TRUE(level.RunUntil([&] { return game.IsGameSuccess(true); }));
  EXPECT_EQ(game.throwingCollectItemCount, 2);
  // By now the first of the two gems has arrived, so the icon shows 1 and the level is not yet
  // over.
  level.Run(0.78);
  EXPECT_EQ(icon.targetCountText->GetText(), "1");
  EXPECT_FALSE(game.isGameResult);

  level.Run(0.5);
  EXPECT_TRUE(icon.check->ActiveSelf());
  EXPECT_FALSE(icon.targetCountText->entity.ActiveSelf());
  EXPECT_TRUE(level.IsWon());
}

TEST(Goals, AMadeSpecialCounts) {
  LevelDriver level({.board = "- - r -\n r r g r", .goals = "N0V:2,N0H:1"});
  // The upward red drops into the row and makes four. The vertical swipe makes a V special, so
  // that goal falls from 2 to 1 and the H goal stays at 1.
  level.Play({2, 1}, {2, 0});
  EXPECT_EQ(level.Game().countOfEachTargetCount[CollectBlockType::MakeVBomb], 1);
  EXPECT_EQ(level.Game().countOfEachTargetCount[CollectBlockType::MakeHBomb], 1);
}

TEST(Win, PaysByLevelAndTenForEachSpareMove) {
  // The last sum is 4800 + 4530 = 9330. All three are coins before the spare moves are paid.
  for (const auto& [playerLevel, coins] : {std::pair{10, 300}, {11, 622}, {151, 16 * 300 + 4530}}) {
    LevelDriver level(OneMoveFromWinning(4));
    PlayerData::current->match3Data.level = playerLevel;
    std::vector<int> finished;
    // The event reports the three moves left at the win, although the bonus phase has used them up
    // by the time of the checks.
    GlobalEventObserver::FinishLevelEvent.Add(kNoOwner, [&](bool won, int moves) { finished = {won, moves}; });
    MakeTheRedMatch(level);
    ASSERT_TRUE(level.RunUntil([&] { return level.Game().outOfGame; }));

    // Four moves less the winning one leave three, at ten coins each.
    EXPECT_EQ(level.Game().currentBonusCoin, coins + 30);
    EXPECT_EQ(level.Game().MoveCount(), 0);
    EXPECT_EQ(PlayerData::current->match3Data.level, playerLevel + 1);
    EXPECT_THAT(finished, testing::ElementsAre(1, 3));
  }
}

TEST(Win, SkippingTheBonusPhasePaysAFlatSumOnce) {
  LevelDriver level(OneMoveFromWinning(8));
  MakeTheRedMatch(level);
  ASSERT_TRUE(level.TapNamed("skipFestival"));
  // The button has already skipped the phase, so this second call must neither pay again nor raise
  // the level again.
  level.Game().SkipFestival();
  level.Run(3);
  EXPECT_EQ(level.Game().currentBonusCoin, 370);
  EXPECT_EQ(PlayerData::current->match3Data.level, 2);
  EXPECT_EQ(MapData::main->gid, 2);
}

TEST(Win, TheBonusPhaseEndsWithMoreMovesThanGemsAndIsNotUndoneByLateMoves) {
  // After the match one gem is left for 29 spare moves, so the phase must end even when no piece
  // is left to spend a move on.
  LevelDriver level({.board = "r r g r", .goals = "N1:3", .moves = 30});
  MakeTheRedMatch(level);
  level.Settle();
  // Bought moves that arrive after the win must not pull the level back into play.
  Match3GameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 5);
  EXPECT_TRUE(level.RunUntil([&] { return level.Game().outOfGame; }));
  EXPECT_TRUE(level.IsWon());
}

TEST(Win, TheBonusPhaseSetsOffASpecialThatWasLockedAsTheLevelEnded) {
  LevelDriver level({.board = "r r g r - b*+L", .goals = "N1:3", .moves = 1});
  MakeTheRedMatch(level);
  level.Settle();
  level.Game().eventCount = 0;  // The event in which the lock was made.
  // No moves are left, so the locked special is all that the bonus phase has to set off before it
  // can end.
  EXPECT_TRUE(level.RunUntil([&] { return level.Game().outOfGame; }));
}

TEST(Loss, ComesWithTheLastMoveAndBoughtMovesUndoIt) {
  // The only move goes to red, so the three blues are still missing when the moves run out.
  LevelDriver level({.board = "r r g r - b b y b", .goals = "N1:3,N5:3", .moves = 1});
  MakeTheRedMatch(level);
  level.Settle();
  EXPECT_EQ(level.Game().failReason, GameFailResultReason::MissionFailed);

  PlayerData::current->gemCount = 50;
  ASSERT_TRUE(level.TapNamed("continue_gems"));
  level.Run(2.1);
  EXPECT_EQ(Panel().TextMoveCount->GetText(), "5");
  // The fallen level must be playable again: this makes b b b at x = 5 to 7 with one of the five
  // bought moves.
  level.Play({8, 0}, {7, 0});
  level.Run(1);
  EXPECT_TRUE(level.IsWon());
}

TEST(Turn, FiveMovesLeftHoldsTheBoardForItsBanner) {
  LevelDriver level;
  std::vector<double> durations;
  // One move leaves 6 in the first round and 5 in the second, so only the second includes the
  // banner, and the difference is its length.
  for (const int moves : {7, 6}) {
    level.Start({.board = "r r g r", .moves = moves});
    const double start = Time::Now();
    level.Play({3, 0}, {2, 0});
    durations.push_back(Time::Now() - start);
  }
  EXPECT_NEAR(durations[1] - durations[0], 0.9, 0.05);
}

TEST(LevelStart, HeadStartsGiveMovesAndAsManySpecialsAsFit) {
  LevelDriver level;
  // The flag is static and outlives a level, so it has to be set before Load and must be cleared
  // by the start, or later levels would get the moves too.
  GameMain::rewardMove3ByADStart = true;
  level.headStarts = {1, 1, 1};
  level.Load({.board = "r - r - r"});
  level.Run(12);
  EXPECT_FALSE(GameMain::rewardMove3ByADStart);
  // Six more than the usual 20 moves.
  EXPECT_EQ(level.Game().MoveCount(), 26);
  EXPECT_THAT(ReadBoard(),
              testing::AllOf(testing::HasSubstr("r-"), testing::HasSubstr("r|"), testing::HasSubstr("r*")));
}

TEST(Menus, OpenDuringPlayButNotOnceTheLevelIsWon) {
  LevelDriver level(OneMoveFromWinning(9));
  level.PressKey(Key::Back);
  ASSERT_TRUE(level.WaitForPopup(PopupType::PopupSetting));
  ASSERT_TRUE(level.TapNamed("close"));
  ASSERT_TRUE(level.TapNamed("menuBar/skins"));
  ASSERT_TRUE(level.WaitForPopup(PopupType::PopupSelectJewel));
  ASSERT_TRUE(level.TapNamed("close"));
  level.Settle();

  MakeTheRedMatch(level);
  // The winning move leaves 8, so fewer than 8 means that the bonus phase has begun to spend
  // moves.
  ASSERT_TRUE(level.RunUntil([&] { return level.Game().MoveCount() < 8 && !level.TopPopup(); }));
  level.PressKey(Key::Back);
  EXPECT_EQ(level.TopPopupType(), PopupType::None);
}

TEST(Layout, BoardAndPanelFitSideBySideInEveryWindow) {
  LevelDriver level;
  level.Start(1);
  for (const Vec2& screen : {Vec2(960, 720), {1000, 720}, {1280, 720}, {1680, 720}, {2560, 720}, {600, 720}}) {
    level.GetEngine().Resize(screen);
    level.Run(0.5);
    const Rect view = Camera::Main()->View();
    // The board lies around the origin and needs 9.3 cells in both directions.
    const Rect board = Rect::Around({}, Vec2(9.3 * BoardManager::slotoffset));
    const Rect panel = Panel().entity.Find("panel")->WorldRect();
    EXPECT_TRUE(view.Contains(board.min) && view.Contains(board.max)) << screen.x;
    // The panel's corners are converted into the game camera's space, so that they can be compared
    // with the view and the board. The panel has to fit between the left edge of the view and the
    // board.
    EXPECT_GE(Match3GameUI::ToGameCamera(panel.min).x, view.min.x) << screen.x;
    EXPECT_LE(Match3GameUI::ToGameCamera(panel.max).x, board.min.x) << screen.x;
  }
}

}  // namespace
