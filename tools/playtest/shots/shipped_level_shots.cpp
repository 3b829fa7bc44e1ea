#include "board/model/map_data.h"
#include "playtest/driver/level_driver.h"
#include "playtest/driver/tutorial_player.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

/// A level's first paint hides its gems for this long.
constexpr double kSplashSeconds = 2;

void ShootEveryBoard(Album& album) {
  LevelDriver level(album.Options());
  for (int number = 1; number <= MapData::LevelCount(); ++number) {
    level.Start(number);
    level.Run(kSplashSeconds);
    // The tutorials have pictures of their own; here the board is seen as it is played.
    if (WaitForTutorialHint(level)) level.TapNamed("guide/skip"), level.Run(0.5);
    album.Take(level, fmt::format("board_{:03}", number));
  }
}

const ShotGroup kLevels("levels", &ShootEveryBoard);

}  // namespace
