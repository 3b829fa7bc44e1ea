#pragma once

#include <gmock/gmock.h>

#include "core/boot/load_scene_utility.h"
#include "decor/items/design_item_view.h"
#include "playtest/driver/home_player.h"

/// The living room, whose first items are the wall ("tuong", 400 coins), "floor" (410; its third variant takes an
/// ad), "sofa" (420; its third costs 2 gems), "window", "fireplace" and "rug", which has no look before it is bought.
class Home : public testing::Test {
 protected:
  /// Comes home to a living room with so many items bought.
  void Arrive(int bought, int coins = 1000, int gems = 0) {
    game.ReachHome([=](PlayerData& record) {
      HomePlayer::Furnish(record, 1, bought);
      record.cointCount = coins;
      record.gemCount = gems;
    });
  }
  void ComeBack(Driver::Ending ending) {
    game.Restart(ending);
    game.ReachHome();
  }
  /// Opens the quit popup with the back key, and closes it again.
  void InterruptWithPopup() {
    game.PressKey(Key::Back);
    ASSERT_TRUE(game.WaitForPopup(PopupType::PopupQuitGame));
    GameDriver::TopPopup()->CloseInternal();
    game.Run(0.6);
    ASSERT_EQ(GameDriver::TopPopupType(), PopupType::None);
  }

  static Decor::DesignItemData& Data(const std::string& id) { return *HomePlayer::Item(id).primaryData; }
  static int Coins() { return GameDriver::Record().cointCount; }
  static int Gems() { return GameDriver::Record().gemCount; }
  static std::vector<Decor::UnlockedDesignItemData> StoredItems(int room = 1) {
    return GameDriver::StoredRecord().homeDesignData.GetUnlockedRoomData(room)->boughtItemData;
  }

  GameDriver game;
  HomePlayer player{game};
};
