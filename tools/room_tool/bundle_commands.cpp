/*
 * Takes a room through three commands that build on each other: one packs it into a bundle in the
 * data folder, the next saves the bundle's pictures, and the last rebuilds the room from both and
 * draws it. The last two share a cloner set up from the same arguments, so the room name and data
 * folder must be the same throughout.
 */
#include <stdexcept>

#include "core/view_layers.h"
#include "decor/authoring/room_cloner.h"
#include "decor/items/design_item_view.h"
#include "decor/rooms/room_loader.h"
#include "playtest/driver/driver.h"
#include "room_tool/commands.h"
#include "scenes/ui/layers.h"
#include "scenes/ui/palette.h"

using namespace Decor;

namespace room_tool {
namespace {

constexpr Vec2 kScreen{1280, 720};

// The cloner belongs to an entity in the scene, so callers create their Driver first and keep it
// while they use the reference.
RoomCloner& AddCloner(const Arguments& arguments) {
  auto& cloner = Entity::Create("RoomCloner").Add<RoomCloner>();
  cloner.dataPath = arguments.dataFolder;
  cloner._roomData.assetBundleName = arguments.room;
  return cloner;
}

// Each item gets one line with a price per variant: costs of 100 in another currency and 5 gems
// print as "100 5 gems".
void PrintCosts(const Entity& room) {
  for (const DesignItemView* item : room.GetAllInChildren<DesignItemView>()) {
    fmt::print("{}:", item->GetId());
    for (const Currency& cost : item->primaryData->variantCosts) {
      fmt::print(" {}{}", cost.value, cost.type == CurrencyType::Gem ? " gems" : "");
    }
    fmt::print("\n");
  }
}

}  // namespace

void Pack(const Arguments& arguments) {
  const std::filesystem::path file = RoomCloner::BundleFile(arguments.dataFolder, arguments.room);
  RoomBundle::Pack(PathWithin(RoomsFolder(), arguments.room), file);
  fmt::print("Packed {}\n", file.string());
}

void SavePictures(const Arguments& arguments) {
  const Driver driver;
  RoomCloner::Pictures pictures;
  const std::string name = AddCloner(arguments).SaveTextures(pictures);
  fmt::print("Saved {} pictures of {}\n", pictures.size(), name);
}

void Clone(const Arguments& arguments) {
  Driver driver({.screenSize = kScreen, .draw = true});
  RoomCloner& cloner = AddCloner(arguments);
  Ref<Entity> room;
  // A room that can't be cloned ends the command before `room` is dereferenced below.
  if (!cloner.TryCloneRoom(room)) throw std::runtime_error("run pack and save-pictures for the room first");
  if (arguments.changeCosts) {
    // The costs are changed before printing, so the list shows the new prices.
    cloner.ChangeCosts(*room);
    PrintCosts(*room);
  }
  for (DesignItemView* item : room->GetAllInChildren<DesignItemView>()) {
    // Icons would otherwise stand in front of the furniture in the picture.
    item->GetIcon().SetActive(false);
    item->SetVariant(arguments.variant);
  }

  Camera& camera = ui::AddCamera(cloner.entity, view_layer::kWorld);
  const Ref<RoomFitScreen> own = room->Get<RoomFitScreen>();
  // A room with its own fit is framed by it; others get the default CameraFit. Both are worked out
  // for 1280 by 720, about 1.78.
  camera.orthographicSize = (own ? own->fit : CameraFit()).OrthographicSize(kScreen.x / kScreen.y);
  camera.clearColor = ui::kPlum;
  driver.Step();
  driver.Screenshot(arguments.output);
}

}  // namespace room_tool
