#include <gtest/gtest.h>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "board/model/map_data.h"
#include "core/tables/server_data_table.h"
#include "playtest/driver/level_driver.h"

namespace {

TEST(ShippedLevels, RunFromOneToTheLastLevelOfTheOptions) {
  const LevelDriver game;

  EXPECT_EQ(MapData::LevelCount(), ServerDataTable::MAX_LEVEL);
  for (int number = 1; number <= ServerDataTable::MAX_LEVEL; ++number) {
    EXPECT_TRUE(MapData::dicArrayServerMapData.contains(number)) << "level " << number;
  }
}

TEST(ShippedLevels, StartWithoutAMatch) {
  LevelDriver level;

  for (int number = 1; number <= MapData::LevelCount(); ++number) {
    level.Load(number);
    for (const Slot* cell : BoardManager::main->AllSlots()) {
      EXPECT_FALSE(cell->slotForChip->MatchAnaliz()) << "level " << number << " at " << cell->x << "," << cell->y;
    }
  }
}

}  // namespace
