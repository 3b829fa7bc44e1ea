#include "board/model/map_data.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"

namespace {

void ShootEveryBoard(Album& album) {
  LevelDriver level(album.Options());
  for (int number = 1; number <= MapData::LevelCount(); ++number) {
    level.Start(number);
    album.Take(level, fmt::format("board_{:03}", number));
  }
}

const ShotGroup kLevels("levels", &ShootEveryBoard);

}  // namespace
