/*
 * Photographs the popups around a level: its start, the ways to lose it and the win. ShootLoss and
 * ShootWin share a small board whose outcome hangs on its goals and moves, so one known swap
 * decides the level. Later losses are declared directly, without play.
 */
#include "core/boot/remote_config.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

/// The bottom row holds one match of three red gems.
TextLevel LevelWithGoals(std::string goals, int moves) {
  // Cells count from the bottom left, so swapping {3, 0} with {2, 0} turns r r g r into r r r g.
  return {.board = R"(. . . . . . .
                      . . . . . . .
                      . . . . . . .
                      - - - - - - -
                      r r g r - - -)",
          .goals = std::move(goals),
          .moves = moves};
}

void ShootStart(Album& album) {
  GameDriver game(album.Options());
  game.ReachHome([](PlayerData& player) { player.match3Data.level = 5; });
  // Clears whatever the home has opened by itself, so that the start popup stands alone.
  Popup::PopupSystem::Instance().CloseAllPopups();
  game.OpenPopup(PopupType::PopupGameStart);
  game.TapNamed("start_moves");
  album.TakeAfter(game, 1, "popup_level_start");

  game.Record().match3Data.level = 100000;
  game.OpenPopup(PopupType::PopupGameStart);
  album.TakeAfter(game, 1, "popup_level_coming_soon");
}

void ShootLoss(Album& album) {
  LevelDriver level(album.Options());
  // With a single move against goals of up to 120, the one swap below is bound to lose.
  level.Load(LevelWithGoals("N1:2,N5:24,N3:120,N0V:3", 1));
  album.TakeAfter(level, 3.2, "popup_goal_banner");
  level.Settle();

  level.OpenPopup(PopupType::PopupGiveup);
  album.TakeAfter(level, 0.8, "popup_give_up");
  level.TapNamed("close");
  PlayerData::current->stamina.AddInfinity(3600);
  level.OpenPopup(PopupType::PopupGiveup);
  album.TakeAfter(level, 0.8, "popup_give_up_unlimited_lives");
  level.TapNamed("close");
  // Undoes the unlimited lives before the pictures of the loss.
  PlayerData::current->stamina.infinityTime = -1;

  level.Play({3, 0}, {2, 0});
  album.TakeAfter(level, 1.5, "popup_out_of_moves");
  level.TapNamed("PopupGameLose/main/close");
  album.TakeAfter(level, 1.2, "popup_retry");

  // Has to be set before the next loss, whose popup is shown without its ad offer.
  AppTempData::watch_ads_reward_3moves_limit = 0;
  level.TapNamed("ButtonPlay");
  level.Run(2);
  level.Game().ResultGameLose(GameFailResultReason::MissionFailed);
  album.TakeAfter(level, 1, "popup_out_of_moves_no_ads");

  level.TapNamed("PopupGameLose/main/close");
  level.WaitForPopup(PopupType::PopupGameStart);
  level.TapNamed("ButtonPlay");
  level.Run(2);
  level.Game().ResultGameLose(GameFailResultReason::ShuffleLimit);
  album.TakeAfter(level, 1, "popup_out_of_moves_no_swap");
}

void ShootWin(Album& album) {
  LevelDriver level(album.Options());
  // Three red gems are the whole goal, so the same swap now wins at once with moves to spare.
  level.Start(LevelWithGoals("N1:3", 4));
  level.Play({3, 0}, {2, 0});
  level.Run(0.6);
  album.TakeSeries(level, "popup_level_complete", 2, 0.75);
  // Waits for the popup itself, since what plays between the last match and the win takes its own
  // time.
  level.WaitForPopup(PopupType::PopupGameWin, 30);
  album.TakeAfter(level, 4, "popup_win");
  level.TapNamed("more_gems");
  level.WatchAd();
  album.TakeAfter(level, 1, "popup_win_after_ad");
  level.Tap({10, 10});
  album.TakeAfter(level, 0.7, "popup_win_payout");
}

const ShotGroup kStart("level_start_popup", &ShootStart);
const ShotGroup kLoss("level_loss_popups", &ShootLoss);
const ShotGroup kWin("level_win_popups", &ShootWin);

}  // namespace
