/*
 * Rebuilds a packed room as a new object that draws with loose PNG files where they exist, and
 * writes out those files in the first place. `SaveTextures` fills the folder from the bundle;
 * `TryCloneRoom` later reads it, maps picture names to loose sprites and lets `CloneRoom` copy the
 * tree with them. Loaded bundles wait in `assetBundleDict`, and `_roomAsset` keeps the current
 * room's template between spawns. `CloneRoom` ends by unloading the bundle, which also destroys
 * the packed copies. `ChangeCosts` works apart from this, on a room it is given.
 */
#include "decor/authoring/room_cloner.h"

#include <strings.h>

#include <stdexcept>

#include "core/analytics/analytics.h"
#include "decor/items/design_item_view.h"
#include "decor/items/item_touch.h"
#include "decor/rooms/camera_setup.h"
#include "engine/app/files.h"
#include "engine/draw/sprite_renderer.h"

namespace Decor {
namespace {

namespace fs = std::filesystem;
using Pictures = RoomCloner::Pictures;

bool IsNamed(const Entity& object, const char* name) { return strcasecmp(object.name.c_str(), name) == 0; }

// A sprite without a loose picture of its name is kept, so a folder may replace just some of them.
Sprite Replacement(const Pictures& pictures, Sprite sprite) {
  const auto found = pictures.find(sprite.Name());
  return found == pictures.end() ? sprite : found->second;
}

/// Leaves the room showing all its variants at once.
Pictures AllPicturesOf(const Entity& room) {
  Pictures pictures;
  for (const DesignItemView* item : room.GetAllInChildren<DesignItemView>(true)) {
    // Only pictures that sit on a renderer or among the thumbnails are collected, so each variant
    // needs its renderer before the search below.
    item->GenerateAllVariants();
    for (const Sprite thumbnail : item->thumbnails) pictures.emplace(thumbnail.Name(), thumbnail);
  }
  for (const SpriteRenderer* renderer : room.GetAllInChildren<SpriteRenderer>(true)) {
    pictures.emplace(renderer->sprite.Name(), renderer->sprite);
  }
  pictures.erase("");
  return pictures;
}

fs::path PictureFile(const fs::path& folder, const std::string& name) { return PathWithin(folder, name) += ".png"; }

// Runs after all items have been copied, since an item may depend on a later one. It matches them
// by position: if source item 0 needs item 3, copy 0 gets copy 3. Both parents must therefore have
// the same children in the same order, each with a `DesignItemView`.
void CopyDependencies(const Entity& sourceItems, const Entity& items) {
  for (int index = 0; index < items.ChildCount(); ++index) {
    for (const DesignItemView* needed : sourceItems.Child(index).Get<DesignItemView>()->unlockDependencies) {
      items.Child(index).Get<DesignItemView>()->unlockDependencies.push_back(
          items.Child(needed->entity.SiblingIndex()).Get<DesignItemView>());
    }
  }
}

}  // namespace

fs::path RoomCloner::BundleFile(const fs::path& dataPath, const std::string& name) {
  return PathWithin(dataPath / "AllRooms", name);
}

fs::path RoomCloner::PicturesFolder() const {
  return PathWithin(dataPath / "AllRooms" / "Resources", _roomData.assetBundleName);
}

// Empty when the bundle cannot be loaded. Once a template is held, further copies need no look at
// the bundle.
Ref<Entity> RoomCloner::SpawnPackedRoom() {
  if (!_roomAsset) {
    const RoomBundle* bundle = GetRoomAssetBundle(_roomData.assetBundleName);
    if (bundle == nullptr) return {};
    _roomAsset = bundle->room;
  }
  return Entity::Instantiate(RoomData::RoomPrefabName, _roomAsset);
}

bool RoomCloner::TryCloneRoom(Ref<Entity>& roomObject) {
  const fs::path folder = PicturesFolder();
  if (!fs::is_directory(folder)) {
    Log::Error("CLONER. Sprites are not loaded!");
    return false;
  }
  // This copy serves only to list the pictures, which leaves all its variants showing. The clone
  // is made from a second, fresh copy, and unloading the bundle in `CloneRoom` destroys both.
  const Ref<Entity> sampler = SpawnPackedRoom();
  if (!sampler) return false;

  Log::Info("Loading sprites from: {}", folder.string());
  Pictures loose;
  for (const auto& [name, packed] : AllPicturesOf(*sampler)) {
    // A missing file is no error: the name stays out of the map and the clone keeps the packed
    // picture.
    if (auto png = ReadFile(PictureFile(folder, name))) loose.emplace(name, LoosePicture(packed, std::move(*png)));
  }
  Log::Info("Found {} sprites in {}", loose.size(), folder.string());
  roomObject = CloneRoom(*SpawnPackedRoom(), _roomData.assetBundleName, loose);
  return true;
}

Entity& RoomCloner::CloneRoom(const Entity& packedRoom, const std::string& roomName, const Pictures& pictures) {
  Entity& clone = Entity::Instantiate(roomName, [&](Entity& root) {
    if (const auto fitScreen = packedRoom.Get<RoomFitScreen>()) root.Add<RoomFitScreen>().fit = fitScreen->fit;
    for (const Entity* child : packedRoom.Children()) {
      Log::Info("{}", child->name);
      // Only the background, the sky and the items are carried over; other children are logged and
      // left out.
      if (IsNamed(*child, "BG") || IsNamed(*child, "Sky")) {
        CopyTree(pictures, *child, root);
      } else if (IsNamed(*child, RoomData::ItemsOfRoomName)) {
        Entity& items = root.AddChild(RoomData::ItemsOfRoomName).SetLocalScale(child->LocalScale());
        for (const Entity* item : child->Children()) AddItem(pictures, *item, items);
        CopyDependencies(*child, items);
      }
    }
  });
  // This must come last: it destroys the copies made from the bundle, `packedRoom` among them if
  // it is one, so the caller cannot use that room afterwards.
  UnloadRoomAssetBundle(_roomData.assetBundleName, true);
  return clone;
}

void RoomCloner::AddItem(const Pictures& pictures, const Entity& source, Entity& items) const {
  Entity& item = items.AddChild(source.name).SetPosition(source.Position());
  item.SetLocalRotation(source.LocalRotation()).SetLocalScale(source.LocalScale());
  auto& dialogue = item.Add<DesignItemDialogue>();
  // Each copied item gets a dialogue component, which stays empty when the source has none.
  if (const auto lines = source.Get<DesignItemDialogue>()) dialogue.dialogues = lines->dialogues;
  item.Add<DesignItemTouchTrigger>();

  const DesignItemView& original = *source.Get<DesignItemView>();
  auto& view = item.Add<DesignItemView>();
  view.previousId = original.previousId;
  view.primaryData = original.primaryData;
  view.effectType = original.effectType;
  // The parts are copied first and their sprites exchanged in the copy, so the source item keeps
  // its own. `unlockDependencies` is left to `CopyDependencies`, because the source's entries
  // point at the source's items.
  view.subVisuals = original.subVisuals;
  for (DesignItemView::SubVisual& part : view.subVisuals) {
    part.defaultVariant.sprite = Replacement(pictures, part.defaultVariant.sprite);
    for (auto& variant : part.collectionOfVariant) variant.sprite = Replacement(pictures, variant.sprite);
  }
  for (const Sprite thumbnail : original.thumbnails) view.thumbnails.push_back(Replacement(pictures, thumbnail));
  for (const Entity* child : source.Children()) CopyTree(pictures, *child, item);
}

// Copies an object and everything below it, but only the components handled here; one of another
// type is not carried over. Inactive objects are copied too and stay inactive.
void RoomCloner::CopyTree(const Pictures& pictures, const Entity& source, Entity& parent) const {
  Entity& copy = parent.AddChild(source.name).SetLocalPosition(source.LocalPosition());
  copy.SetLocalRotation(source.LocalRotation()).SetLocalScale(source.LocalScale()).SetActive(source.ActiveSelf());
  copy.depth = source.depth;
  if (const auto group = source.Get<SortingGroup>()) copy.Add<SortingGroup>(group->sorting);
  if (source.Get<CanvasGroup>()) copy.Add<CanvasGroup>();
  if (const auto original = source.Get<SpriteRenderer>()) {
    auto& renderer = copy.Add<SpriteRenderer>(Replacement(pictures, original->sprite), original->sorting);
    renderer.color = original->color;
    renderer.takesPointer = original->takesPointer;
    // The source's material is kept only with its own picture; a replaced picture gets the default
    // one.
    renderer.material = renderer.sprite == original->sprite ? original->material : _defaultMaterial;
  }
  for (const Entity* child : source.Children()) CopyTree(pictures, *child, copy);
  // The touch handler has to come after the children, because its picture is found by name among
  // the copies just made.
  if (const auto icon = source.Get<IconTouchHandler>()) {
    auto& touch = copy.Add<IconTouchHandler>();
    touch.picture = copy.Find(icon->picture->entity.name)->Get<SpriteRenderer>();
    touch.forSaleSprite = icon->forSaleSprite;
    touch.paidSprite = icon->paidSprite;
  }
}

void RoomCloner::ChangeCosts(const Entity& roomObject) const {
  const auto gems = [this] {
    // The upper end of the range is left out of the draw, so 1 is added to let the second value
    // come up too.
    return Currency{CurrencyType::Gem, Random::Range(_costValueRange.first, _costValueRange.second + 1)};
  };
  for (const DesignItemView* item : roomObject.GetAllInChildren<DesignItemView>(true)) {
    std::vector<Currency>& costs = item->primaryData->variantCosts;
    if (costs.empty()) {
      Log::Info("No variant costs: {} || {}", _roomData.assetBundleName, item->GetId());
      if (item->GetVariantCount() > 0) {
        // With four variants and no costs, the first three get a cost of 0 without a currency and
        // the last a random price in gems.
        costs.assign(item->GetVariantCount() - 1, {CurrencyType::None, 0});
        costs.push_back(gems());
      } else if (!item->subVisuals.empty()) {
        Log::Warning("NO VARIANTS {}", item->GetId());
      }
    }
    for (Currency& cost : costs) {
      // Prices paid by watching ads turn into gems; the others stay, including those just filled
      // in above.
      if (cost.type != CurrencyType::Ads) continue;
      cost = gems();
      Log::Info("Cost changed to {}: {} || {}", cost.value, _roomData.assetBundleName, item->GetId());
    }
  }
}

// Files already in the folder under the same names are replaced, and the caller's map is
// overwritten with the pictures found. Throws when the bundle cannot be loaded or a picture's name
// would lead out of the folder.
std::string RoomCloner::SaveTextures(Pictures& pictures) {
  const fs::path folder = PicturesFolder();
  const Ref<Entity> room = SpawnPackedRoom();
  if (!room) throw std::runtime_error("cannot load the bundle " + _roomData.assetBundleName);
  room->Destroy();
  pictures = AllPicturesOf(*room);
  for (const auto& [name, picture] : pictures) {
    const fs::path file = PictureFile(folder, name);
    // A picture's name may contain folders of its own, so the parent is made for each file.
    fs::create_directories(file.parent_path());
    ReplaceFile(file, PngOf(picture));
    Log::Info("Texture {} created!", name);
  }
  return _roomData.assetBundleName;
}

RoomBundle* RoomCloner::GetRoomAssetBundle(const std::string& name) {
  if (const auto loaded = assetBundleDict.find(name); loaded != assetBundleDict.end()) return &loaded->second;
  const fs::path file = BundleFile(dataPath, name);
  Log::Info("Loading assetbundle : {}", file.string());
  try {
    // The bundle is read while the entry is being made. If that throws, no entry remains, and a
    // later call tries the file again.
    RoomBundle& bundle = assetBundleDict.emplace(name, file).first->second;
    Log::Info("Load assetbundle sucessful : {}", name);
    Analytics::LogToBoth(name);
    return &bundle;
  } catch (const std::exception& error) {
    Log::Error("Load assetbundle failed : {} ({})", name, error.what());
    return nullptr;
  }
}

void RoomCloner::UnloadRoomAssetBundle(const std::string& name, bool unloadAllObjects) {
  // The entry leaves the dictionary at once, and the bundle itself goes when this method returns.
  // Without `unloadAllObjects`, its copies stay and `_roomAsset` remains usable, since a template
  // may outlive its bundle.
  auto bundle = assetBundleDict.extract(name);
  if (!bundle) {
    Log::Warning("Assetbundle not been loaded before : {}", name);
    return;
  }
  if (unloadAllObjects) {
    bundle.mapped().DestroyObjects();
    // Forgetting the template makes the next `SpawnPackedRoom` load the bundle again, so new
    // copies are listed in a bundle that can destroy them.
    if (name == _roomData.assetBundleName) _roomAsset = nullptr;
  }
  Log::Info("Assetbundle has been unloaded : {}", name);
}

}  // namespace Decor
