#include "core/boot/remote_config.h"
#include "decor/home_fixture.h"
#include "decor/rooms/item_prices.h"
#include "decor/rooms/room_loader.h"
#include "engine/app/files.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/text.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

TEST(ItemPrices, FollowTheRoom) {
  using enum CurrencyType;
  const Driver run;
  struct Case {
    int room;
    int index;
    Currency written;
    Currency charged;
    bool switchesOn = true;
  };
  const std::vector<Case> cases{
      {1, 7, {Coin, 900}, {Coin, 470}},         {1, 7, {Gem, 30}, {Coin, 470}},
      {2, 5, {Gem, 30}, {Coin, 460}},           {2, 5, {Gem, 30}, {Gem, 30}, false},
      {3, 3, {Coin, 900}, {Coin, 460}},         {3, 3, {Gem, 30}, {Gem, 30}},
      {6, 0, {Coin, 1000}, {Coin, 550}},        {6, 0, {Coin, 1350}, {Coin, 550}},
      {6, 0, {Coin, 449}, {Coin, 599}},         {9, 0, {Coin, 1299}, {Coin, 899}},
      {10, 0, {Coin, 1500}, {Coin, 600}},       {14, 0, {Coin, 300}, {Coin, 550}},
      {14, 0, {Coin, 1300}, {Coin, 450}},       {20, 0, {Coin, 800}, {Coin, 800}},
      {6, 0, {Coin, 1000}, {Coin, 500}, false}, {6, 0, {Coin, 300}, {Coin, 400}, false},
  };
  for (const Case& price : cases) {
    RemoteConfig::HighterPriceForDecorItems = RemoteConfig::SecondRoomDisableGemsPrice = price.switchesOn;
    EXPECT_EQ(Decor::RewrittenPrice(price.written, price.index, price.room), price.charged)
        << price.written.value << " in room " << price.room;
  }
}

TEST(RoomFiles, AFaultNamesTheFileAndTheReason) {
  const TemporaryFolder folder;
  const auto load = [&] { Decor::LoadRoom(folder.Path()); };
  EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr("room.json: there is no such file")));
  ReplaceFile(folder.Path() / "room.json", R"({"background": []})");
  EXPECT_THAT(load, testing::ThrowsMessage<std::runtime_error>(HasSubstr("'items' not found")));
}

using Rooms = Home;

// A wide screen sees less of the room's height, so the room rises a little to keep the front of its floor in view.
TEST_F(Rooms, TheViewFollowsTheWindow) {
  Arrive(0);
  struct Case {
    Vec2 window;
    double size;
    double lift;
  };
  for (const Case& view : {Case{{1280, 720}, 32.8125, 0}, {{1024, 768}, 35.0, 0}, {{2520, 1080}, 25.0, 1.4648438}}) {
    SCOPED_TRACE(view.window.x);
    game.GetEngine().Resize(view.window);
    game.Step();
    EXPECT_NEAR(Camera::Main()->orthographicSize, view.size, 1e-6);
    EXPECT_NEAR(Driver::FindNamed("room").at(0)->Position().y, view.lift, 1e-6);
    EXPECT_TRUE(HomePlayer::IsHudShown());
  }
}

/// The boxes of the home HUD's two bars, in world units: the balances and the two buttons along the top, and the
/// buttons along the bottom. The columns of offers at the sides stand over the walls rather than the room's top or
/// foot.
std::vector<std::pair<std::string, Rect>> BarBoxes() {
  const Entity& hud = *Driver::FindNamed("canvas/hud").at(0);
  std::vector<std::pair<std::string, Rect>> boxes;
  for (const char* name : {"currency/lives", "currency/gems", "currency/coins", "fan_page", "settings", "rooms", "edit",
                           "daily_bonus", "daily_quests", "play"}) {
    boxes.emplace_back(name, hud.Find(name)->WorldRect());
  }
  return boxes;
}

// The room rises on a wide screen, and must not carry a pin under the balances at the top as it does so, nor leave
// one on the buttons at the bottom. Every item's pin is held to that, whether it is on offer now or not, in every
// room and on every shape of screen that the window allows.
TEST(RoomPins, StayClearOfTheBarsOnEveryScreen) {
  constexpr double kGapPixels = 4;
  const auto rooms = static_cast<int>(Decor::LoadRoomTable()->data.size());
  for (int room = 1; room <= rooms; ++room) {
    GameDriver game;
    game.ReachHome([room](PlayerData& record) { HomePlayer::Furnish(record, room, 0); });
    for (const Vec2& screen : {Vec2{1024, 768}, {1280, 720}, {1600, 720}, {2160, 1080}, {2520, 1080}, {3360, 1440}}) {
      game.GetEngine().Resize(screen);
      game.Step();
      const double gap = kGapPixels * 2 * Camera::Main()->orthographicSize / screen.y;
      const std::vector<std::pair<std::string, Rect>> bars = BarBoxes();
      for (const Entity* item : Driver::FindNamed("room/items").at(0)->Children()) {
        const auto& pin = *item->Find("icon/pin")->Get<SpriteRenderer>();
        const Rect box = pin.entity.ToWorld().Apply(pin.sprite.SolidBounds());
        for (const auto& [name, button] : bars) {
          const bool apart = box.max.x + gap <= button.min.x || button.max.x + gap <= box.min.x ||
                             box.max.y + gap <= button.min.y || button.max.y + gap <= box.min.y;
          EXPECT_TRUE(apart) << "room " << room << " at " << screen.x << "x" << screen.y << ": the pin of "
                             << item->name << " (y " << box.min.y << " to " << box.max.y << ") meets " << name << " (y "
                             << button.min.y << " to " << button.max.y << ")";
        }
      }
    }
  }
}

TEST_F(Rooms, EditModeRestylesBoughtItemsAndExplainsTheOthers) {
  Arrive(3);
  ASSERT_TRUE(game.TapNamed("hud/edit"));
  game.Run(0.4);
  // The bar hangs from the screen's top edge, and slides up past it to hide.
  const auto balanceInSight = [] { return Driver::FindNamed("hud/currency").at(0)->AnchoredPosition().y < 0; };
  EXPECT_FALSE(balanceInSight());
  ASSERT_TRUE(game.TapNamed("edit_rug"));
  EXPECT_EQ(GameDriver::ToastText(), "Continue to decorate the room to unlock Rug");

  ASSERT_TRUE(game.TapNamed("edit_sofa"));
  game.Run(0.4);
  EXPECT_TRUE(balanceInSight()) << "a look may cost gems";
  InterruptWithPopup();
  EXPECT_TRUE(balanceInSight());
  ASSERT_TRUE(player.Try(1) && player.Apply());
  EXPECT_EQ(StoredItems().at(2).variantIndex, 1);
  game.Run(0.4);
  EXPECT_FALSE(balanceInSight());
  InterruptWithPopup();
  EXPECT_FALSE(HomePlayer::IsHudShown());
  EXPECT_FALSE(balanceInSight());
  EXPECT_THAT(HomePlayer::OfferedIds(), IsEmpty());

  ASSERT_TRUE(game.TapNamed("edit_mode/done"));
  game.Run(0.4);
  EXPECT_TRUE(HomePlayer::IsHudShown());
  EXPECT_THAT(HomePlayer::OfferedIds(), SizeIs(4));
}

TEST_F(Rooms, ThePickerLeavesATallItemInSight) {
  Arrive(4);
  ASSERT_TRUE(game.TapNamed("items/window"));
  game.Run(0.5);
  ASSERT_TRUE(HomePlayer::IsPickerOpen());
  const Rect picker = Driver::FindNamed("picker").at(0)->WorldRect();
  const Rect window = HomePlayer::Item("window").WorldBoundsOfAllLooks().value();
  const bool apart = picker.max.y < window.min.y || picker.min.y > window.max.y || picker.max.x < window.min.x ||
                     picker.min.x > window.max.x;
  EXPECT_TRUE(apart) << "the window reaches down to " << window.min.y << ", the picker up to " << picker.max.y;
}

TEST_F(Rooms, TheRoomPageOffersOnlyOpenRooms) {
  Arrive(3);
  ASSERT_TRUE(game.TapNamed("hud/rooms"));
  EXPECT_EQ(Driver::FindNamed("page1/room/face/count").at(0)->GetInChildren<Text>()->GetText(), "3/16");
  game.Drag({900, 400}, {500, 400});
  game.Run(0.5);
  EXPECT_THAT(Driver::FindNamed("room_page/enter"), IsEmpty());

  ASSERT_TRUE(game.TapNamed("page1/room") && game.TapNamed("room_page/enter"));
  EXPECT_FALSE(LoadSceneUtility::IsLoading());
  game.Run(0.4);
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

TEST_F(Rooms, ASaveOnTheWayToAnotherRoomKeepsTheRoomsApart) {
  Arrive(3);
  GameDriver::Record().homeDesignData.SetUnlockRoom(2);
  ASSERT_TRUE(game.TapNamed("hud/rooms") && game.TapNamed("page2/room") && game.TapNamed("room_page/enter"));
  ASSERT_TRUE(LoadSceneUtility::IsLoading());
  ComeBack(Driver::Ending::Quit);
  EXPECT_EQ(GameDriver::Record().homeDesignData.currentRoomId, 2);
  EXPECT_THAT(StoredItems(1), SizeIs(3));
  EXPECT_THAT(StoredItems(2), IsEmpty());
}

class EveryRoom : public Home, public testing::WithParamInterface<int> {};

// The last icon on offer is taken each time, which strays furthest from the order of the file.
TEST_P(EveryRoom, CanBeFinishedByTapping) {
  const int room = GetParam();
  game.ReachHome([room](PlayerData& record) {
    HomePlayer::Furnish(record, room, 0);
    record.cointCount = record.gemCount = 100'000;
  });
  for (int left = HomePlayer::ItemCountOf(room); left > 0; --left) {
    ASSERT_EQ(GameDriver::Record().homeDesignData.GetUnlockedRoomData(room + 1), nullptr);
    ASSERT_THAT(HomePlayer::OfferedIds(), testing::Not(IsEmpty()));
    const std::string id = HomePlayer::OfferedIds().back();
    ASSERT_TRUE(player.Buy(id)) << id;
    ASSERT_TRUE(Data(id).unlocked) << id;
  }
  const auto roomCount = static_cast<int>(Decor::LoadRoomTable()->data.size());
  EXPECT_THAT(GameDriver::StoredRecord().homeDesignData.unlockedRoomData, SizeIs(std::min(room + 1, roomCount)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryRoom, testing::Range(1, 7));

}  // namespace
