/*
 * Plays through the tutorials and takes a picture of each hint, then shows the boosters being
 * aimed and used. Level tutorials are started directly on a level, while the head-start ones are
 * reached through the home screen; both then go through the same loop of waiting, taking a picture
 * and following the hint.
 */
#include "core/popup/popup_system.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/tutorial_player.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

void ShootSteps(Album& album, GameDriver& game, int level) {
  // The loop ends when no further hint appears, so a tutorial may have any number of steps. The
  // picture comes before the step is followed, while the hint still stands; level 8's second one
  // is named "tutorial_08_2".
  for (int step = 1; WaitForTutorialHint(game); ++step) {
    album.TakeAfter(game, 0.4, fmt::format("tutorial_{:02}_{}", level, step));
    FollowTutorialStep(game);
  }
}

void ShootLevelTutorials(Album& album) {
  LevelDriver level(album.Options());
  for (const int number : {1, 2, 3, 4, 5, 6, 8, 11, 13, 20, 22, 29}) {
    level.Start(number);
    ShootSteps(album, level, number);
  }
}

void ShootHeadStartTutorials(Album& album) {
  for (const int number : {15, 17}) {
    GameDriver game(album.Options());
    game.ReachHome([number](PlayerData& player) { player.match3Data.level = number; });
    // Popups that open on reaching home would lie between the tap and the play button.
    Popup::PopupSystem::Instance().CloseAllPopups();
    game.TapNamed("hud/play");
    ShootSteps(album, game, number);
  }
}

void ShootBoosters(Album& album) {
  LevelDriver level(album.Options());
  level.Record().match3Data.showTutorialIngameBooster.assign(Match3::kBoosterTypeCount, true);
  level.Start(20);
  // Naming std::pair in the first entry gives the list its element type, which the other entries
  // take on. The number is the wait between the tap on the board and the second picture.
  for (const auto& [booster, seconds] : {std::pair{"hammer", 0.55}, {"v_rocket", 0.35}, {"bomb", 2.75}}) {
    level.TapNamed(booster);
    album.TakeAfter(level, 0.5, fmt::format("booster_{}_aimed", booster));
    level.Tap(level.CellPoint({4, 4}));
    album.TakeAfter(level, seconds, fmt::format("booster_{}_used", booster));
    level.Settle();
  }

  level.Record().match3Data.ingameBooster = {0, 2, 0, 2, 2};
  level.Start(12);
  level.TapNamed("bomb");
  album.TakeAfter(level, 0.5, "booster_locked_and_used_up");
}

const ShotGroup kLevels("level_tutorials", &ShootLevelTutorials);
const ShotGroup kHeadStarts("head_start_tutorials", &ShootHeadStartTutorials);
const ShotGroup kBoosters("boosters", &ShootBoosters);

}  // namespace
