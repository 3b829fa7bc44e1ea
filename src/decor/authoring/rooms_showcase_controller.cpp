/*
 * Builds a gallery of rooms: a slot for each row of the table, then, if asked, one for each bundle
 * file that a folder yields. Both paths end in SpawnRoom, which puts two copies of the room and a
 * label under one holder. The `bundles` vector keeps the loaded files between runs, and SpawnRooms
 * empties it before it builds anew.
 */
#include "decor/authoring/rooms_showcase_controller.h"

#include <fmt/format.h>

#include "decor/items/design_item_view.h"
#include "engine/ui/text.h"

namespace Decor {
namespace {

namespace fs = std::filesystem;

constexpr double kFirstBundleX = -400;
constexpr Vec2 kLabelOffset{0, -40};
constexpr Vec2 kFurnishedOffset{0, 100};
constexpr double kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void RoomsShowcaseController::SpawnRooms() {
  for (RoomBundle& bundle : bundles) bundle.DestroyObjects();
  bundles.clear();

  Vec2 position;
  for (const RoomData& room : _roomsTable->data) {
    SpawnRoom(position, room.RoomPrefab, room.assetBundleName, room.assetBundleName + "\nN/A.");
    position += _spawnStep;
  }
  Log::Info("Rooms data count: {}", _roomsTable->data.size());
  if (_spawnBundles) SpawnBundles();
}

std::vector<fs::path> RoomsShowcaseController::ListBundles() const {
  // Joined as text because the subfolder begins with a slash: on POSIX systems the path operator
  // would take it as absolute and drop the base.
  const fs::path folder = streamingAssetsPath.string() + _otherRoomsFolder;
  std::vector<fs::path> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename();
    const auto holds = [&name](const char* word) { return name.find(word) != std::string::npos; };
    if (entry.is_regular_file() && !holds("manifest") && !holds("meta")) files.push_back(entry.path());
  }
  if (error) Log::Error("{}: {}", folder.string(), error.message());
  // Directory order is unspecified, so sorting before the cut makes the choice repeatable. With a
  // limit of 3, five files become the first three by path, two files stay two, and a negative
  // limit gives none.
  std::ranges::sort(files);
  files.resize(std::clamp<std::ptrdiff_t>(_roomsCount, 0, std::ssize(files)));
  return files;
}

void RoomsShowcaseController::SpawnBundles() {
  const std::vector<fs::path> files = ListBundles();
  Log::Info("Rooms bundles: {}", files.size());
  // A long row begins further left, so that it ends before the table's first room.
  Vec2 position{std::min(kFirstBundleX, -_spawnStep.x * static_cast<double>(files.size())), 0};
  std::vector<std::string> names;
  for (const fs::path& file : files) {
    const std::string name = file.filename();
    // ListBundles has already applied the limit, so a skipped name still uses up one of its
    // places. The position stays put, here and after a failure, so the row has no gap.
    if (std::ranges::count(_roomsTable->data, name, &RoomData::assetBundleName) > 0) {
      Log::Info("Duplicate: {}", name);
      continue;
    }
    try {
      const double megabytes = static_cast<double>(fs::file_size(file)) / kBytesPerMegabyte;
      SpawnRoom(position, bundles.emplace_back(file).room, name, fmt::format("{}\n{:.2f} MB.", name, megabytes));
      position += _spawnStep;
      names.push_back(name);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  }
  Log::Info("Room budles count: {}", names.size());
  Log::Info("Rooms: {}", fmt::join(names, "\n"));
}

void RoomsShowcaseController::SpawnRoom(Vec2 position, const Template& room, const std::string& name,
                                        const std::string& label) const {
  Entity& holder = entity.AddChild(name).SetPosition(position);
  const Entity& bare = Entity::Instantiate(RoomData::RoomPrefabName, room, &holder);
  for (DesignItemView* item : bare.GetAllInChildren<DesignItemView>()) {
    item->ShowUndecorated();
    item->GetIcon().SetActive(!_disableIcons);
  }
  Entity::Instantiate("label", infoLabel, &holder).SetLocalPosition(kLabelOffset).GetInChildren<Text>()->SetText(label);

  Entity& furnished = Entity::Instantiate(RoomData::RoomPrefabName, room, &holder).SetLocalPosition(kFurnishedOffset);
  for (DesignItemView* item : furnished.GetAllInChildren<DesignItemView>()) {
    item->GetIcon().SetActive(false);
    // Variants count from zero, so 1 is the second set.
    item->SetVariant(1);
  }
}

}  // namespace Decor
