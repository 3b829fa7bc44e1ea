/*
 * Photographs a level in play: its start, the idle hint, goals in flight, the bonus at the end,
 * and the banners for few moves and for a shuffle. Passing moments are caught by running until the
 * game's own state shows them, then a fraction of a second more.
 */
#include "playtest/driver/level_player.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

void ShootPlay(Album& album) {
  LevelDriver level(album.Options());
  level.VisitHome();
  level.Start({.board = R"(-  .  .  .  .  .  .  .  -
                           .  .  .  .  .  .  .  .  .
                           .  .  b- .  .  .  .  .  .
                           .  .  .  .  @  .  .  .  .
                           .  .  .  .  .  .  y| .  .
                           .  L  .  .  L  .  .  L  .
                           .  .  T1 T1 T1 T1 T1 .  .
                           X1 .  T1 T2 T2 T2 T1 .  X1
                           -  X1 X1 X2 X3 X2 X1 X1 -)",
               .goals = "N1:18,O2:1,N5:6,B:2",
               .moves = 23,
               .refill = true,
               .shuffles = true,
               .row = {.drop_block_prob = "25,0,25,25,25,0"}});
  album.Take(level, "level_start");
  album.TakeAfter(level, 4.4, "level_hint");

  LevelPlayer player(PlayerKind::Greedy);
  player.TakeTurn(level);
  // A single item in the air is not enough; the picture waits until at least two are flying.
  level.RunUntil([] { return LevelDriver::Game().throwingCollectItemCount > 1; }, 5);
  album.TakeAfter(level, 0.35, "level_goal_flight");

  // The turns are played in the condition itself. It ends with the level's result or when the
  // player can take no turn.
  while (!LevelDriver::Game().isGameResult && player.TakeTurn(level)) {
  }
  level.Run(2);
  album.TakeSeries(level, "level_bonus", 4, 1.2);
}

void ShootBanners(Album& album) {
  LevelDriver level(album.Options());
  level.VisitHome();
  level.Start({.board = "r g b y\n o p r g\n r r b r\n y o p y", .goals = "N1:30", .moves = 6, .shuffles = true});
  // Makes r r b r into r r r b, a match that takes the moves from 6 to 5.
  level.Swipe({3, 1}, {2, 1});
  level.RunUntil([] { return LevelDriver::Game().MoveCount() == 5 && LevelDriver::Game().animate > 0; });
  album.TakeAfter(level, 0.45, "level_five_moves");

  // A shuffle that a board without moves would ask for, once the level is under way.
  level.Start({.board = "r g b y r\n b y r g b\n r g b y r\n b y r g b", .goals = "N1:30,N4:12", .shuffles = true});
  // Started by hand, because this board has moves and wouldn't ask for it.
  level.Game().StartRoutine(level.Game().Shuffle(true));
  album.TakeAfter(level, 0.65, "level_shuffle");
}

const ShotGroup kPlay("level_play", &ShootPlay);
const ShotGroup kBanners("level_banners", &ShootBanners);

}  // namespace
