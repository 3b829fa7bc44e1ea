#include "board/model/map_data.h"
#include "playtest/driver/level_driver.h"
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
    album.Take(level, fmt::format("board_{:03}", number));
  }
}

const ShotGroup kLevels("levels", &ShootEveryBoard);

}  // namespace
