/*
 * Sends taps, drags and key moments of a gesture to the board and checks whether a swap came of
 * it. Nearly all tests share one board whose middle gem matches both upwards and to the right, so
 * the goal count tells the direction and the move count tells whether anything happened.
 */
#include <gmock/gmock.h>

#include "playtest/driver/level_driver.h"

namespace {

// The red gem in the middle makes a match by going up, and another by going right.
const TextLevel kCross{.board = R"(r g r -
                                   b r y -
                                   - - r -
                                   - - r -)",
                       .goals = "N1:9"};
constexpr BoardPosition kMiddle{1, 2};

/// Upwards three red gems match, to the right four.
bool WentUp() { return LevelDriver::Game().countOfEachTargetCount[CollectBlockType::NormalRed] == 6; }

TEST(BoardInput, LengthAndAngleDecideBetweenTapAndSwipe) {
  struct Case {
    double pixels;
    double degreesFromUp;
    const char* outcome;
  };
  LevelDriver level;
  // A swipe needs about 30 pixels, and the direction turns from up to right between 44 and 46
  // degrees. At 180 degrees the drag points at a gap, so no move is used and the outcome reads as
  // a tap.
  for (const auto [pixels, degrees, outcome] :
       {Case{29.9, 0, "tap"}, {30.01, 0, "up"}, {40, 44, "up"}, {40, 46, "right"}, {40, 180, "tap"}}) {
    level.Start(kCross);
    const Vec2 start = level.CellPoint(kMiddle);
    // Direction() counts from the right, so degrees from up are taken off 90.
    level.Drag(start, start + Direction(90 - degrees) * pixels);
    level.Settle();
    const bool moved = level.Game().MoveCount() < kCross.moves;
    EXPECT_STREQ(!moved ? "tap" : WentUp() ? "up" : "right", outcome) << pixels << " pixels at " << degrees;
  }
}

TEST(BoardInput, TwoTapsSwapOnlyWithinASecond) {
  LevelDriver level(kCross);
  const auto tapBoth = [&](double pause) {
    level.Tap(level.CellPoint(kMiddle));
    level.Run(pause);
    level.Tap(level.CellPoint({1, 3}));
    // Waiting over a second lets a choice left by the second tap lapse before the next round.
    level.Run(1.1);
    level.Settle();
  };
  tapBoth(1.1);
  EXPECT_EQ(level.Game().MoveCount(), 20);
  tapBoth(0.8);
  EXPECT_EQ(level.Game().MoveCount(), 19);
}

TEST(BoardInput, AFlickCountsEvenWhenItMovesOnlyAsItEnds) {
  LevelDriver level(kCross);
  level.Press(level.CellPoint(kMiddle));
  // No move event is sent between press and release, so the swipe has to be read from the release
  // position alone.
  level.GetEngine().Push({.kind = InputEvent::Kind::PointerUp, .position = level.CellPoint({1, 3})});
  level.Settle();
  EXPECT_EQ(level.Game().MoveCount(), 19);
}

TEST(BoardInput, NoSwapWhileTheBoardIsBusyPausedOrTaught) {
  LevelDriver level(kCross);
  GameMain& game = level.Game();
  const auto swipeIsIgnored = [&] {
    level.Swipe(kMiddle, {1, 3});
    level.Run(0.5);
    // Compares with the full number of moves, so it holds only until a first swipe is accepted;
    // that is why the accepted one comes last.
    return game.MoveCount() == kCross.moves;
  };
  {
    const BusyHold hold(&GameMain::throwingMoveEffectCount);
    EXPECT_TRUE(swipeIsIgnored());
  }
  Time::SetScale(0);
  EXPECT_TRUE(swipeIsIgnored());
  Time::SetScale(1);
  game.isTutorial = true;
  EXPECT_TRUE(swipeIsIgnored());
  game.isTutorial = false;
  // The same swipe works once nothing holds it back, which shows that the refusals above came from
  // the holds.
  EXPECT_FALSE(swipeIsIgnored());
}

TEST(BoardInput, ASwipedCandyRollsOnceAndUsesOneMove) {
  LevelDriver level({.board = "y - -\n candy g b"});
  const Vec2 start = level.CellPoint({0, 0});
  // The drag is about 35 pixels long at exactly 45 degrees, on the border between up and right.
  // The candy must pick one way: it goes up and takes the yellow gem, leaving g and b alone.
  level.Drag(start, start + Vec2(25, 25), 1);
  level.Settle();
  EXPECT_EQ(level.Game().MoveCount(), 19);
  EXPECT_EQ(ReadBoard(), Drawn("_ - -\n _ g b"));
}

}  // namespace
