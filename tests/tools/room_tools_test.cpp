/*
 * Tests the tools for making rooms: packing a room into a bundle, cloning it with loose pictures,
 * setting prices, showing bundles side by side and editing a single item. What the tests write
 * goes into the driver's data folder, while the shipped rooms are only read. The clone is judged
 * by its look, through screenshots compared pixel by pixel, and the other tools by the objects and
 * values they leave.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "decor/authoring/decompressed_design_item.h"
#include "decor/authoring/room_cloner.h"
#include "decor/authoring/rooms_showcase_controller.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_loader.h"
#include "engine/app/files.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/platform/bitmap.h"
#include "engine/ui/text.h"
#include "playtest/driver/driver.h"

namespace Decor {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string kRoom = "kitchen";

// The cloner works in the driver's folder and on the kitchen. A test that wants another room
// changes the bundle name afterwards.
RoomCloner& AddCloner(const Driver& driver) {
  auto& cloner = Entity::Create("cloner").Add<RoomCloner>();
  cloner.dataPath = driver.DataFolder();
  cloner._roomData.assetBundleName = kRoom;
  return cloner;
}

/// Draws the room with every item in one variant, and destroys it.
Bitmap Drawn(Driver& driver, Entity& room, int variant) {
  for (DesignItemView* item : room.GetAllInChildren<DesignItemView>()) item->SetVariant(variant);
  const fs::path file = driver.DataFolder() / "shot.png";
  driver.Screenshot(file);
  room.Destroy();
  // One more step after the destruction, so that the room is gone before the caller builds the
  // next one in the same place.
  driver.Step();
  return Bitmap::LoadPng(file);
}

/// Pictures in other places of the atlas are sampled a shade apart, which does not count.
int DifferingPixels(const Bitmap& first, const Bitmap& second) {
  int count = 0;
  // Both pictures must have the same size, as the index runs over the first and is used for both.
  for (std::size_t index = 0; index < first.pixels.size(); ++index) {
    const Pixel a = first.pixels[index];
    const Pixel b = second.pixels[index];
    // The largest difference among red, green and blue decides: 4 still passes and 5 counts. Alpha
    // is not compared.
    if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 4) ++count;
  }
  return count;
}

TEST(RoomTools, ACloneOfAPackedRoomRendersLikeTheOriginalUntilALoosePictureIsRepainted) {
  Driver driver({.screenSize = {320, 180}, .draw = true});
  auto& camera = Entity::Create("camera").Add<Camera>();
  camera.orthographicSize = 33;
  camera.clearColor = kBlack;
  const RoomData shipped = LoadRoom(RoomsFolder() / kRoom);
  const Bitmap original = Drawn(driver, Entity::Instantiate("room", shipped.RoomPrefab), 1);

  RoomBundle::Pack(RoomsFolder() / kRoom, RoomCloner::BundleFile(driver.DataFolder(), kRoom));
  RoomCloner& cloner = AddCloner(driver);
  Ref<Entity> clone;
  // The bundle alone is not enough, since a clone takes its pictures from the loose files that
  // SaveTextures writes.
  EXPECT_FALSE(cloner.TryCloneRoom(clone)) << "no pictures have been saved";
  RoomCloner::Pictures saved;
  EXPECT_EQ(cloner.SaveTextures(saved), kRoom);
  // Drawn destroys the room it is given, so each drawing needs a clone of its own. This also makes
  // the second one read the repainted file.
  const auto drawClone = [&] {
    EXPECT_TRUE(cloner.TryCloneRoom(clone));
    clone->SetActive(false);  // Its icons must not bob while the packed copies are being destroyed.
    driver.Step();
    clone->SetActive(true);
    return Drawn(driver, *clone, 1);
  };
  EXPECT_EQ(DifferingPixels(original, drawClone()), 0);
  EXPECT_TRUE(cloner.assetBundleDict.empty());

  // The picture has to belong to variant 1, the one that Drawn shows; repainting another variant
  // would change nothing on the screenshot.
  const std::string wall = LoadRoomLayout(RoomsFolder() / kRoom).items.front().parts.front().variants[1].Name();
  Bitmap({4, 4}, {255, 0, 255, 255}).SavePng(driver.DataFolder() / "AllRooms/Resources" / kRoom / (wall + ".png"));
  EXPECT_GT(DifferingPixels(original, drawClone()), 100);
}

TEST(RoomTools, NamesThatLeaveTheirFolderAreRefused) {
  const Driver driver;
  // Both the type and the message are matched, so an error for another reason, such as a file not
  // found, does not pass as a refusal.
  const auto isRefused = ThrowsMessage<std::runtime_error>(HasSubstr("does not stay inside"));
  RoomCloner& cloner = AddCloner(driver);
  nlohmann::json room = nlohmann::json::parse(*ReadFile(RoomsFolder() / kRoom / "room.json"));
  // Joining a path with an absolute one drops the left side, so /tmp/kitchen leaves the folder
  // without any dots. The last name goes down one folder and up two, which ends outside as well.
  for (const char* name : {"..", "../kitchen", "/tmp/kitchen", "rooms/../../kitchen"}) {
    SCOPED_TRACE(name);
    cloner._roomData.assetBundleName = name;
    RoomCloner::Pictures pictures;
    EXPECT_THAT([&] { cloner.SaveTextures(pictures); }, isRefused);
    EXPECT_THAT([&] { cloner.GetRoomAssetBundle(name); }, isRefused);

    // Names inside a room's own data are checked like the bundle's name, so packing has to refuse
    // this one too.
    room["circleSprite"] = name;
    ReplaceFile(driver.DataFolder() / "room.json", room.dump());
    EXPECT_THAT([&] { RoomBundle::Pack(driver.DataFolder(), driver.DataFolder() / "bundle"); }, isRefused);
  }
}

TEST(RoomTools, MissingAndAdPricesBecomeGemPrices) {
  const Driver driver;
  const Entity& room = Entity::Instantiate("room", LoadRoom(RoomsFolder() / kRoom).RoomPrefab);
  const auto items = room.GetAllInChildren<DesignItemView>();
  const Currency nothing{CurrencyType::None, 0};
  const Currency dear{CurrencyType::Gem, 40};
  // An item without prices gets three entries, of which only the last costs gems.
  items[0]->primaryData->variantCosts.clear();
  // Of these three only the price in ads is replaced, by 2 or 3 gems. The free variant and the 40
  // gems stay.
  items[1]->primaryData->variantCosts = {nothing, {CurrencyType::Ads, 1}, dear};

  AddCloner(driver).ChangeCosts(room);

  const auto fewGems = AnyOf(Currency{CurrencyType::Gem, 2}, Currency{CurrencyType::Gem, 3});
  EXPECT_THAT(items[0]->primaryData->variantCosts, ElementsAre(nothing, nothing, fewGems));
  EXPECT_THAT(items[1]->primaryData->variantCosts, ElementsAre(nothing, fewGems, dear));
}

TEST(RoomTools, DuplicateAndBrokenBundlesCountTowardsTheShowcasesLimit) {
  const Driver driver;
  const fs::path folder = driver.DataFolder() / "Rooms/Other";
  RoomBundle::Pack(RoomsFolder() / kRoom, folder / "loft");
  // The kitchen repeats the room of the table, and the porch is as good a bundle as the loft. The
  // porch still gets no place, because the duplicate and the broken file use up places without
  // adding a room.
  for (const char* name : {"kitchen", "attic.manifest", "porch"}) fs::copy_file(folder / "loft", folder / name);
  ReplaceFile(folder / "broken", "no zip file");

  auto& showcase = Entity::Create("showcase").Add<RoomsShowcaseController>();
  showcase.streamingAssetsPath = driver.DataFolder();
  showcase._roomsTable = std::make_shared<RoomDataTable>(RoomDataTable{.data = {LoadRoom(RoomsFolder() / kRoom)}});
  showcase._spawnBundles = true;
  showcase.infoLabel = [](Entity& label) { label.Add<Text>(); };
  showcase.SpawnRooms();

  ASSERT_EQ(showcase.entity.ChildCount(), 2);
  // The expression has to match the whole label, and its last dot stands for any one character
  // after MB.
  EXPECT_THAT(showcase.entity.Child(1).GetInChildren<Text>()->GetText(), testing::MatchesRegex("loft\n[0-9.]+ MB."));
}

TEST(RoomTools, AnEditedItemTakesItsIdFromItsPictureAndShowsOneLook) {
  Driver driver;
  Entity& object = Entity::Create("new item");
  object.AddChild("icon");
  Entity& part = object.AddChild("sub0");
  for (const char* name : {"default", "first", "second"}) part.AddChild(name).Add<SpriteRenderer>();
  auto& item = object.Add<DecompressedDesignItem>();
  item.sprites = {"rooms/living_room/sofa_0", "rooms/living_room/sofa_1"};
  // Out of range for two sprites, so validation has to bring it down to 1, the last index.
  item.primaryData.variantIndex = 7;
  item.OnValidate();
  driver.Step();

  // The name comes from the picture's path without its folders and number:
  // rooms/living_room/sofa_0 gives sofa.
  EXPECT_EQ(object.name, "sofa");
  EXPECT_EQ(item.primaryData.variantIndex, 1);
  // All three looks have a renderer, so finding one means that the other two were hidden or
  // removed.
  ASSERT_EQ(part.GetAllInChildren<SpriteRenderer>().size(), 1U);
  EXPECT_EQ(part.GetInChildren<SpriteRenderer>()->sprite, item.sprites[1]);
  // Here -1 is a valid choice and shows the first child, the default look, which has no entry
  // among the sprites.
  item.SetVariant(-1);
  EXPECT_THAT(part.GetAllInChildren<SpriteRenderer>(), ElementsAre(part.Child(0).Get<SpriteRenderer>()));
}

}  // namespace
}  // namespace Decor
