/*
 * Runs the whole game for long stretches and checks what only shows over time: that a stuck game
 * is noticed and described, that a seed fixes the run, that scene changes leave no memory or
 * objects behind, and that trouble with the stored record reaches the player. The stuck tests let
 * a JourneyPlayer or a Monkey act inside a WatchedGame, which judges whether the game still gets
 * on.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "core/boot/load_scene_utility.h"
#include "core/player/model.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "engine/app/files.h"
#include "engine/scene/scenes.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/monkey.h"

using testing::AllOf;
using testing::HasSubstr;

// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int kPlainLevel = 7;  // It has no tutorial.

// Returns after the first successful move or when the game counts as stuck, so the caller has to
// ask IsStuck before relying on being in the level.
void EnterPlainLevel(WatchedGame& game, JourneyPlayer& player) {
  game.ReachHome([](PlayerData& record) {
    record.match3Data.level = kPlainLevel;
    record.cointCount = 0;
  });
  while (!game.IsStuck() && !player.MakeMove()) player.Act();
}

TEST(Stuck, ABoardThatNeverRestsIsFoundThoughItsMenusWork) {
  WatchedGame game;
  JourneyPlayer player(game, 1);
  EnterPlainLevel(game, player);
  ASSERT_FALSE(game.IsStuck());

  // Set again after every frame, so the board cannot come to rest whatever the game does. Outside
  // a level there may be no GameMain, hence the check.
  game.afterFrame = [] {
    if (GameMain::main) GameMain::main->rolling = 1;
  };
  EXPECT_FALSE(Monkey(game, 1).Play(600));
  EXPECT_THAT(WatchedGame::Describe(), AllOf(HasSubstr("level=7"), HasSubstr("rolling=1")));
}

// A selected hammer takes every press as its target, and refuses a saw. When the best move begins at a saw, the player
// who takes over from the monkey has to put the hammer away, or the level goes on for ever.
TEST(Stuck, AHammerLeftSelectedIsPutAwayWhenTheBestMoveIsASawsRoll) {
  constexpr int kSawLevel = 65;
  WatchedGame game;
  JourneyPlayer player(game, 1);
  game.ReachHome([](PlayerData& record) {
    record.match3Data.level = kSawLevel;
    record.match3Data.ingameBooster[0] = 1;
    record.cointCount = 0;
  });
  while (!game.IsStuck() && !(WatchedGame::IsInLevel() && LevelDriver::IsPlayersTurn())) player.Act();
  // A change of this count is the sign that a move was made, which cannot happen while the hammer
  // takes the presses.
  const int moves = GameMain::main->MoveCount();
  ASSERT_TRUE(game.TapNamed("boosters/hammer"));
  game.Run(0.3);
  // Makes sure that the hammer really is selected; otherwise the player would have nothing to put
  // away and the test would pass without proving anything.
  ASSERT_FALSE(game.FindNamed("boosterGuide").empty());
  game.NoteProgress();
  while (!game.IsStuck() && GameMain::main->MoveCount() == moves) player.Act();
  EXPECT_FALSE(game.IsStuck()) << WatchedGame::Describe();
}

TEST(Stuck, APopupThatCannotBeClosedIsNamed) {
  WatchedGame game;
  game.ReachHome();
  game.OpenPopup(PopupType::PopupSetting)->canClose = false;
  JourneyPlayer player(game, 1);
  while (game.Frames() < 130 * 60) player.Act();
  // The loop above runs for a fixed 7800 frames and does not stop at the first sign of being
  // stuck, so the verdict must still hold at its end.
  EXPECT_TRUE(game.IsStuck());
  EXPECT_THAT(WatchedGame::Describe(), HasSubstr("PopupSetting"));
}

std::uint64_t HashOfMonkeyRun(const DriverOptions& options) {
  constexpr int kFramesPerPicture = 120;
  WatchedGame game(options);
  game.afterFrame = [&] {
    // A picture at every 120th frame is enough to let drawing disturb the run, if it can, at a
    // small part of the cost of drawing each one.
    if (options.draw && game.Frames() % kFramesPerPicture == 0) game.GetDisplay().DrawFrame();
  };
  Monkey monkey(game, options.seed);
  monkey.MakeUpAPast();
  while (game.LevelsStarted() == 0 && monkey.Play(10)) continue;
  // The loop before this goes on in slices of 10 until a level has started, so the hash also
  // covers play that follows a level's start.
  EXPECT_TRUE(monkey.Play(40));
  return game.GetEngine().StateHash();
}

TEST(WholeGame, TheSeedDecidesTheRunWithOrWithoutDrawing) {
  const std::uint64_t first = HashOfMonkeyRun({.seed = 3});
  EXPECT_EQ(HashOfMonkeyRun({.seed = 3}), first);
  // Drawing must only read the game: a random number taken or a value changed while drawing would
  // alter the hash.
  EXPECT_EQ(HashOfMonkeyRun({.seed = 3, .draw = true}), first);
  EXPECT_NE(HashOfMonkeyRun({.seed = 4}), first);
}

std::size_t HeapBytes() {
  // The symbol is declared weak, so its address is null unless a sanitizer's runtime is linked in.
  // With one, malloc is replaced and mallinfo2 would not see its blocks.
  if (__sanitizer_get_current_allocated_bytes != nullptr) return __sanitizer_get_current_allocated_bytes();
  // Large blocks are mapped on their own and are missing from uordblks, so hblkhd has to be added.
  return mallinfo2().uordblks + mallinfo2().hblkhd;
}

TEST(WholeGame, MemoryAndObjectsStayFlatOver200SceneChanges) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) { record.match3Data.level = kPlainLevel; });
  const auto goToAndFro = [&game](int times) {
    for (int trip = 0; trip < times; ++trip) {
      for (const std::string scene : {LoadSceneUtility::Match3SceneName, LoadSceneUtility::HomeDesignSceneName}) {
        LoadSceneUtility::LoadSceneClosingPopups(scene);
        ASSERT_TRUE(game.WaitForScene(scene));
      }
    }
    Popup::PopupSystem::Instance().CloseAllPopupsImmediately();  // The home opens one by chance.
    game.Run(3);
  };

  // The first trips may fill caches that stay, so they come before the baseline. The 100 trips
  // after it make the 200 scene changes.
  goToAndFro(5);
  const std::size_t components = Scenes::FindAll<Component>(true).size();
  const std::size_t bytes = HeapBytes();
  goToAndFro(100);
  EXPECT_EQ(Scenes::FindAll<Component>(true).size(), components);
  EXPECT_LT(HeapBytes(), bytes + 100'000);
  // The subtraction is unsigned and wraps when the heap has shrunk; the cast turns that back into
  // a negative number.
  RecordProperty("growth", std::to_string(static_cast<std::int64_t>(HeapBytes() - bytes)));
}

// Gives up after 3 seconds, so expecting false means that the toast stayed away for that whole
// time.
bool RunUntilToast(GameDriver& game, const char* key) {
  return game.RunUntil([key] { return GameDriver::ToastText() == CustomLocalization::TextOf(key); }, 3);
}

TEST(RecordTrouble, AFullDiskKeepsTheOldRecordAndThePlayerIsTold) {
  GameDriver game;
  game.ReachHome();
  ASSERT_TRUE(Model::Instance().WriteRecord());
  const int storedCoins = GameDriver::StoredRecord().cointCount;
  EXPECT_FALSE(RunUntilToast(game, "record_not_saved"));

  // Writing to /dev/full fails as on a full disk. The link stands where the new record is first
  // written, so the failure must leave the old file as it was.
  std::filesystem::create_symlink("/dev/full", PlayerData::GetFilePath().string() + ".tmp");
  GameDriver::Record().AddCoin(10);
  EXPECT_FALSE(Model::Instance().WriteRecord());
  EXPECT_TRUE(RunUntilToast(game, "record_not_saved"));
  EXPECT_EQ(GameDriver::StoredRecord().cointCount, storedCoins);
}

TEST(RecordTrouble, ADamagedRecordIsAnnouncedOnceTheConsentFormHasGone) {
  GameDriver game;
  // JSON cut off after a key, as a broken write might leave it. It has to be still there when the
  // game starts again, which is why the restart ends the game with Kill.
  ReplaceFile(PlayerData::GetFilePath(), "{\"cointCount\":");
  game.Restart(Driver::Ending::Kill);
  EXPECT_FALSE(RunUntilToast(game, "record_damaged"));
  game.PassConsent();
  EXPECT_TRUE(RunUntilToast(game, "record_damaged"));
}

}  // namespace
