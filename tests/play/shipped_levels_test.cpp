#include <gtest/gtest.h>

#include "board/model/map_data.h"
#include "core/tables/server_data_table.h"
#include "playtest/driver/level_driver.h"

namespace {

TEST(ShippedLevels, RunFromOneToTheLastLevelOfTheOptions) {
  const LevelDriver game;

  // MAX_LEVEL bounds the levels that the developer's level field plays.
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, MapData::LevelCount())
      << "MAX_LEVEL of assets/table_decrypt/Option.txt is " << ServerDataTable::MAX_LEVEL
      << ", and the level table holds " << MapData::LevelCount() << " levels: set it to the last level's number";
  for (int number = 1; number <= ServerDataTable::MAX_LEVEL; ++number) {
    EXPECT_TRUE(MapData::dicArrayServerMapData.contains(number)) << "level " << number;
  }
}

// Regions move once before the first move, which must not make a match either.
TEST(ShippedLevels, StartWithoutAMatch) {
  LevelDriver level;

  for (int number = 1; number <= MapData::LevelCount(); ++number) {
    level.Start(number);
    EXPECT_EQ(LevelDriver::Game().Score(), 0) << "level " << number;
  }
}

}  // namespace
