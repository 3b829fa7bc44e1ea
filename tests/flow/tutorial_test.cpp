/*
 * Plays the tutorials inside levels and the one for head starts, following each hint as it
 * appears. WaitForTutorialHint brings the next hint up, FollowTutorialStep does what it shows, and
 * the helpers check in between that the guide covers nothing the player needs. Afterwards the
 * tests look at the board, the moves and the record, and ExpectTheBoardIsFree makes sure that the
 * tutorial has let go of the input.
 */
#include <gmock/gmock.h>

#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/popup_system.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "pieces/animation/idle_decorations.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/tutorial_player.h"

namespace {

// Ends at the first step that cannot be followed, so the count is also the number of steps the
// tutorial had.
int FollowToTheEnd(Driver& driver) {
  int steps = 0;
  while (FollowTutorialStep(driver)) ++steps;
  return steps;
}

Rect ScreenRect(const Entity& object) {
  const Camera& camera = *Camera::Showing(object);
  const Rect bounds = object.WorldRect();
  return {camera.WorldToScreen(bounds.min), camera.WorldToScreen(bounds.max)};
}

// Strict comparisons: areas that merely share an edge, such as 0 to 10 and 10 to 20, do not
// overlap. Each min must lie below its max.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Theo's bubble and the skip button leave the goals and the hand in view.
void ExpectTheGuideHidesNothing(LevelDriver& level) {
  level.Run(0.3);
  const Rect goals = ScreenRect(*level.FindNamed("goalColumn/panel/inset").at(0));
  // A step may lack a hand or a tap hint, so each is checked only if found. The goals and the
  // guide's parts must exist, or at(0) throws.
  const auto hand = level.FindNamed("level_tutorial/hand");
  const auto tapHint = level.FindNamed("level_tutorial/tap_hint");
  for (const char* part : {"guide/bubble", "guide/skip"}) {
    SCOPED_TRACE(part);
    const Rect area = ScreenRect(*level.FindNamed(part).at(0));
    EXPECT_FALSE(Overlaps(area, goals));
    if (!hand.empty()) EXPECT_FALSE(Overlaps(area, Rect::Around(Driver::ScreenPoint(*hand[0]), Vec2(24))));
    if (!tapHint.empty()) EXPECT_FALSE(Overlaps(area, ScreenRect(*tapHint[0])));
  }
}

Rect ScreenBounds(const Renderer& picture) {
  const Camera& camera = *Camera::Showing(picture.entity);
  const Rect bounds = picture.WorldBounds();
  const Vec2 a = camera.WorldToScreen(bounds.min);
  const Vec2 b = camera.WorldToScreen(bounds.max);
  // The camera may turn an axis round, which would swap the corners, so they are sorted for
  // Overlaps.
  return {glm::min(a, b), glm::max(a, b)};
}

/// "Tap to continue" leaves the arrows where pieces come in and leave in view, and stands a little apart from Theo's
/// bubble and skip button.
void ExpectTheTapHintHidesNothing(LevelDriver& level) {
  const auto tapHint = level.FindNamed("level_tutorial/tap_hint");
  if (tapHint.empty()) return;
  const Rect plate = ScreenRect(*tapHint[0]);
  for (const AnimationBringdownEntry* marker :
       BoardManager::main->slotGroup->GetAllInChildren<AnimationBringdownEntry>()) {
    for (const SpriteRenderer* picture : marker->entity.GetAllInChildren<SpriteRenderer>()) {
      EXPECT_FALSE(Overlaps(plate, ScreenBounds(*picture))) << "a marker of " << marker->entity.Parent()->name;
    }
  }
  // The gap is in canvas units and the areas are in screen pixels: at a scale of 1.5 it is 24
  // pixels.
  const double apart = 16 * Canvas::ScaleFactor();
  for (const char* part : {"guide/bubble", "guide/skip"}) {
    const Rect area = ScreenRect(*level.FindNamed(part).at(0));
    EXPECT_FALSE(Overlaps({area.min - apart, area.max + apart}, plate)) << part;
  }
}

bool BoardHas(ChipType kind) {
  for (const BoardPosition cell : kBoardCells) {
    const Chip* piece = BoardManager::main->GetChip(cell.x, cell.y);
    if (piece != nullptr && piece->chipType == kind) return true;
  }
  return false;
}

// The game counts down what is still wanted, so the difference is what was collected: 10 wanted
// and 7 left gives 3.
int Collected(std::size_t goal) {
  const MapDataCollectBlock& wanted = MapData::main->collectBlocks.at(goal);
  return wanted.count - GameMain::main->countOfEachTargetCount[wanted.GetCollectBlockType()];
}

void ExpectTheBoardIsFree(LevelDriver& level) {
  level.Run(0.3);
  EXPECT_FALSE(IsTutorialRunning());
  EXPECT_FALSE(level.Game().isTutorial);
  // A panel left over from the tutorial would swallow this tap, even with both flags cleared.
  EXPECT_TRUE(level.TapNamed("pause", 0.1));
}

TEST(LevelTutorial, EachIsFollowedToItsEndAndShowsWhatItTeaches) {
  // For instance, level 6 has two steps that spend two moves and must produce a RainbowBomb. The
  // lessons with 0 moves have steps that spend none. ofFirstGoal is a minimum, as falling pieces
  // may collect more.
  const struct {
    int level;
    int steps;
    int moves;
    ChipType made = ChipType::None;
    int ofFirstGoal = 0;
  } lessons[] = {
      {1, 2, 1, ChipType::None, 3},  {2, 1, 1, ChipType::VBomb},      {3, 1, 1, ChipType::SimpleBomb},
      {4, 2, 1, ChipType::None, 3},  {5, 1, 1, ChipType::SimpleBomb}, {6, 2, 2, ChipType::RainbowBomb},
      {8, 1, 1, ChipType::None, 3},  {11, 2, 0, ChipType::None, 1},   {13, 2, 0, ChipType::None, 8},
      {20, 2, 0, ChipType::None, 9}, {22, 1, 1, ChipType::None, 2},   {29, 2, 1, ChipType::None, 1},
  };
  // A wide, a nearly square and a very wide screen, since the guide's layout depends on the shape.
  // Each screen plays the lessons in order on one driver, so the record carries over from lesson
  // to lesson.
  for (const auto& [seed, screen] :
       {std::pair<std::uint64_t, Vec2>{1, {1280, 720}}, {2, {1024, 768}}, {3, {2520, 1080}}}) {
    LevelDriver level({.seed = seed, .screenSize = screen});
    for (const auto& lesson : lessons) {
      SCOPED_TRACE(fmt::format("level {}, seed {}", lesson.level, seed));
      level.Start(lesson.level);
      const int moves = level.Game().MoveCount();
      bool wasMade = lesson.made == ChipType::None;
      // The board is looked at after every frame, because the new piece may be used up again
      // before the board settles.
      level.runFrame = [&](Engine& engine) {
        engine.Step();
        wasMade = wasMade || BoardHas(lesson.made);
      };
      int steps = 0;
      for (; WaitForTutorialHint(level); ++steps) {
        ExpectTheGuideHidesNothing(level);
        ExpectTheTapHintHidesNothing(level);
        FollowTutorialStep(level);
      }
      EXPECT_EQ(steps, lesson.steps);
      level.Settle();
      // The hook refers to wasMade, which ends with this lesson, so it must not outlive it.
      level.runFrame = {};

      EXPECT_TRUE(wasMade);
      EXPECT_GE(Collected(0), lesson.ofFirstGoal);
      EXPECT_EQ(level.Game().MoveCount(), moves - lesson.moves);
      EXPECT_FALSE(level.Game().isGameResult);
    }
    EXPECT_EQ(level.DesignEventCount("Tutorial_Timeout"), 0);
    EXPECT_THAT(level.Record().match3Data.ingameBooster, testing::ElementsAre(1, 1, 2, 1, 2));
  }
}

TEST(LevelTutorial, OnlyTheShownDragMovesAPiece) {
  LevelDriver level;
  level.Start(2);
  ASSERT_TRUE(WaitForTutorialHint(level));
  const std::string before = ReadBoard();
  // Neither drag is the one shown. The second of waiting lets a swap or a popup that got through
  // appear before the checks.
  level.Drag(level.CellPoint({4, 5}), level.CellPoint({4, 6}));
  level.Drag(level.CellPoint({3, 4}), level.CellPoint({3, 3}));
  level.PressKey(Key::Back);
  level.Run(1);
  EXPECT_EQ(ReadBoard(), before);
  EXPECT_EQ(level.TopPopupType(), PopupType::None);
  EXPECT_EQ(FollowToTheEnd(level), 1);
}

// The hand shows the swap from one of its gems; made from the other, it is the same swap.
TEST(LevelTutorial, TheShownSwapCountsWhicheverGemItIsDraggedFrom) {
  const struct {
    int level;
    // Steps to follow before the swap is the one being taught: in level 4 it is the second.
    int stepsBefore;
    BoardPosition from;
    BoardPosition onto;
  } swaps[] = {{3, 0, {4, 5}, {4, 6}}, {4, 1, {4, 5}, {5, 5}}};
  for (const auto& swap : swaps) {
    SCOPED_TRACE(fmt::format("level {}", swap.level));
    LevelDriver level;
    level.Start(swap.level);
    const int moves = level.Game().MoveCount();
    for (int step = 0; step < swap.stepsBefore; ++step) ASSERT_TRUE(FollowTutorialStep(level));
    ASSERT_TRUE(WaitForTutorialHint(level));
    level.Drag(level.CellPoint(swap.from), level.CellPoint(swap.onto));
    level.Settle();
    // One move spent shows that the reversed drag was taken as a single swap.
    EXPECT_EQ(level.Game().MoveCount(), moves - 1);
    ExpectTheBoardIsFree(level);
  }
}

// Level 3 teaches the swap of (4, 6) with (4, 5). Here both hold a gem when the board is read, but the column falls
// into the empty cell below before the lesson begins, and nothing refills (4, 6): only the lesson can find that out.
void EmptyTheTaughtCell(LevelDriver& level) {
  const std::string emptyRow = "_ _ _ _ _ _ _ _ _\n";
  const std::string fullRow = ". . . . . . . . .\n";
  // Rows are written from the top, while y counts from the bottom, so the hole in the fifth row is
  // (4, 4). The two gems above it drop to (4, 4) and (4, 5), which leaves (4, 6) empty.
  level.Start(
      {.board = emptyRow + emptyRow + fullRow + fullRow + ". . . . _ . . . .\n" + fullRow + fullRow + fullRow + fullRow,
       .number = 3});
  level.Run(5);
  EXPECT_THAT(engine::Failures::Take(), testing::ElementsAre(testing::HasSubstr("the board has no piece at (4, 6)")));
}

TEST(LevelTutorial, HoweverItEndsItsPanelGoes) {
  // The last two finish or abandon the lesson of level 11 and start that level again: once it has
  // been taught, or with no booster to use, no tutorial may appear.
  const std::pair<const char*, std::function<void(LevelDriver&)>> endings[] = {
      {"followed", FollowToTheEnd},
      {"skipped", [](LevelDriver& level) { level.TapNamed("guide/skip"); }},
      {"timed out", [](LevelDriver& level) { level.Run(30); }},
      {"scene left", [](LevelDriver& level) { level.Start({.board = "r g b"}); }},
      {"emptied before it starts", EmptyTheTaughtCell},
      {"taught before", [](LevelDriver& level) { FollowToTheEnd(level), level.Start(11); }},
      {"none owned", [](LevelDriver& level) { level.Record().match3Data.ingameBooster[0] = 0, level.Start(11); }},
  };
  for (const auto& [ending, end] : endings) {
    SCOPED_TRACE(ending);
    LevelDriver level;
    level.Start(11);
    // Makes sure that a panel is up; otherwise its absence afterwards would say nothing about the
    // ending.
    ASSERT_TRUE(WaitForTutorialHint(level));
    end(level);
    ExpectTheBoardIsFree(level);
  }
}

TEST(LevelTutorial, AStepSurvivesALossOfFocusAndAResize) {
  LevelDriver level;
  level.Record().noAds = true;
  level.Start(13);
  // Level 13 has two steps, so each is interrupted once and then followed on a new screen size.
  for (const Vec2& screen : {Vec2{1024, 768}, {2520, 1080}}) {
    ASSERT_TRUE(WaitForTutorialHint(level));
    level.GetEngine().SetPaused(true);
    level.Run(0.5);
    // The hand goes while the engine is paused and must be back, in the right place for the new
    // size, for the step to be followed.
    EXPECT_THAT(level.FindNamed("level_tutorial/hand"), testing::IsEmpty());
    level.GetEngine().SetPaused(false);
    level.GetEngine().Resize(screen);
    level.Run(0.2);
    EXPECT_TRUE(FollowTutorialStep(level));
  }
  level.Settle();
  EXPECT_EQ(level.Record().match3Data.GetIngameBoosterCount(Match3::BoosterType::HBomb), 1);
}

TEST(HeadStartTutorial, SelectsTheNewBoosterAndStartsTheLevel) {
  // The level at which a booster is introduced, and its index in the head-start arrays.
  for (const auto& [number, index] : {std::pair<int, std::size_t>{15, 1}, {17, 2}}) {
    GameDriver game;
    game.ReachHome([level = number](PlayerData& player) { player.match3Data.level = level; });
    Popup::PopupSystem::Instance().CloseAllPopups();

    // A popup that is closed takes the tutorial with it, and the next one starts it again.
    ASSERT_TRUE(game.TapNamed("hud/play"));
    ASSERT_TRUE(WaitForTutorialHint(game));
    Popup::PopupSystem::Instance().ClosePopup();
    ASSERT_TRUE(game.TapNamed("hud/play"));

    // One step selects the booster and the other starts the level, so the scene changes without a
    // further tap.
    EXPECT_EQ(FollowToTheEnd(game), 2);
    ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::Match3SceneName));
    EXPECT_EQ(GameMain::main->headstartBooster[index], 1);
    EXPECT_TRUE(game.StoredRecord().match3Data.showTutorialStartBooster[index]);
  }
}

}  // namespace
