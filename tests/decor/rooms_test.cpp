#include "core/boot/remote_config.h"
#include "decor/home_fixture.h"
#include "decor/rooms/camera_setup.h"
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

/// Screens of every shape that the window allows, from 4:3 through 16:9 to 21:9.
constexpr std::array<Vec2, 6> kScreens{
    {{1024, 768}, {1280, 720}, {1600, 720}, {2160, 1080}, {2520, 1080}, {3360, 1440}}};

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

// A wide screen sees the height that 16:9 sees and more of the room's sides, so the front of the floor stays in view
// and nothing is raised.
TEST_F(Rooms, TheViewFollowsTheWindow) {
  Arrive(0);
  struct Case {
    Vec2 window;
    double size;
  };
  for (const Case& view : {Case{{1280, 720}, 32.8125}, {{1024, 768}, 35.0}, {{2520, 1080}, 32.8125}}) {
    SCOPED_TRACE(view.window.x);
    game.GetEngine().Resize(view.window);
    game.Step();
    EXPECT_NEAR(Camera::Main()->orthographicSize, view.size, 1e-6);
    EXPECT_EQ(Driver::FindNamed("room").at(0)->Position().y, 0);
    EXPECT_TRUE(HomePlayer::IsHudShown());
  }
}

/// The boxes of the home HUD's buttons, in world units, by name: the balances and the buttons along the top and the
/// bottom, and with `columns` the offers in the columns at the sides, as far as they show.
std::vector<std::pair<std::string, Rect>> HudBoxes(bool columns) {
  const Entity& hud = *Driver::FindNamed("canvas/hud").at(0);
  std::vector<std::string> names{"currency/lives", "currency/gems", "currency/coins", "fan_page",     "settings",
                                 "rooms",          "edit",          "daily_bonus",    "daily_quests", "play"};
  if (columns) {
    names.insert(names.end(), {"remove_ads", "starter_pack", "weekly_pack", "monthly_pack", "free_gems", "spin_wheel",
                               "piggy_bank"});
  }
  std::vector<std::pair<std::string, Rect>> boxes;
  for (const std::string& name : names) {
    const Entity* button = hud.Find(name);
    if (button != nullptr && button->ActiveInHierarchy()) boxes.emplace_back(name, button->WorldRect());
  }
  return boxes;
}

/// The bars of the HUD, without the columns at the sides, which stand over the walls rather than the room's top or
/// foot.
std::vector<std::pair<std::string, Rect>> BarBoxes() { return HudBoxes(false); }

// Every item's pin, whether it is on offer now or not, keeps clear of the bars at the top and the bottom, in every room
// and on every shape of screen that the window allows.
TEST(RoomPins, StayClearOfTheBarsOnEveryScreen) {
  constexpr double kGapPixels = 4;
  const auto rooms = static_cast<int>(Decor::LoadRoomTable()->data.size());
  for (int room = 1; room <= rooms; ++room) {
    GameDriver game;
    game.ReachHome([room](PlayerData& record) { HomePlayer::Furnish(record, room, 0); });
    for (const Vec2& screen : kScreens) {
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

/// How an item's box stands on the screen: the share of it that is in view, and for each button the share of it that
/// the button covers and the gap between them, in screen heights.
struct ItemInView {
  struct Clearance {
    std::string button;
    double covered = 0;
    double gap = 0;
  };
  double shown = 0;
  std::vector<Clearance> clearance;

  static double Area(const Rect& box) { return std::max(0.0, box.Size().x) * std::max(0.0, box.Size().y); }
  static Rect Meet(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

  static ItemInView Of(const Rect& item, const Rect& view, const std::vector<std::pair<std::string, Rect>>& buttons) {
    ItemInView seen{.shown = Area(Meet(item, view)) / Area(item)};
    for (const auto& [name, button] : buttons) {
      const Vec2 gap = glm::max(glm::max(button.min - item.max, item.min - button.max), 0.0);
      seen.clearance.push_back({name, Area(Meet(item, button)) / Area(item), glm::length(gap) / view.Size().y});
    }
    return seen;
  }
};

// A screen wider than 16:9 shows every item, in any of its looks, at least as whole as 16:9 does, and lets no button
// cover more of it: what it gains in width goes to the room's sides, not to cutting its top or its foot. An item clear
// of a button at 16:9 stays clear of it by a few pixels at least, though a button anchored to a corner comes closer to
// an item on the far side of it as the corner moves out. A 4:3 screen sees less of the sides, and is left as it was.
TEST(RoomItems, ShowAtLeastAsWholeAndAsClearOnAWideScreenAsOn16By9) {
  constexpr double kRounding = 1e-6;
  constexpr double kLeastGap = 8.0 / 720;
  const auto rooms = static_cast<int>(Decor::LoadRoomTable()->data.size());
  for (int room = 1; room <= rooms; ++room) {
    GameDriver game;
    game.ReachHome([room](PlayerData& record) { HomePlayer::Furnish(record, room, 0); });
    const auto look = [&](Vec2 screen) {
      game.GetEngine().Resize(screen);
      game.Step();
      std::vector<std::pair<std::string, ItemInView>> items;
      for (const Entity* item : Driver::FindNamed("room/items").at(0)->Children()) {
        const Rect box = item->Get<Decor::DesignItemView>()->WorldBoundsOfAllLooks().value();
        items.emplace_back(item->name, ItemInView::Of(box, Camera::Main()->View(), HudBoxes(true)));
      }
      return items;
    };
    const auto floor = look({1280, 720});
    for (const Vec2& screen : kScreens) {
      if (screen.x / screen.y < kRoomAspect) continue;
      const auto seen = look(screen);
      ASSERT_EQ(seen.size(), floor.size());
      for (std::size_t item = 0; item < seen.size(); ++item) {
        const auto& [id, now] = seen[item];
        const ItemInView& was = floor[item].second;
        const std::string where = fmt::format("room {} at {}x{}: {}", room, screen.x, screen.y, id);
        EXPECT_GE(now.shown, was.shown - kRounding)
            << where << " shows " << now.shown << " of itself, not " << was.shown;
        ASSERT_EQ(now.clearance.size(), was.clearance.size()) << where;
        for (std::size_t button = 0; button < now.clearance.size(); ++button) {
          const ItemInView::Clearance& clear = now.clearance[button];
          EXPECT_LE(clear.covered, was.clearance[button].covered + kRounding)
              << where << " is " << clear.covered << " covered by " << clear.button << ", not "
              << was.clearance[button].covered;
          EXPECT_GE(clear.gap, std::min(was.clearance[button].gap, kLeastGap) - kRounding)
              << where << " is " << clear.gap << " from " << clear.button << ", not " << was.clearance[button].gap;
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
