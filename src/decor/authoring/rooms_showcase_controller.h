#pragma once

#include <filesystem>

#include "decor/authoring/room_bundle.h"
#include "decor/rooms/room_data.h"

namespace Decor {

/// Lays rooms out side by side for review: each as it starts, and above that in its second variant set.
class RoomsShowcaseController : public Component {
 public:
  /// The table's rooms from the origin on, and the bundles to the left of them.
  void SpawnRooms();
  void SpawnRoom(Vec2 position, const Template& room, const std::string& name, const std::string& label) const;

  std::filesystem::path streamingAssetsPath;
  std::shared_ptr<RoomDataTable> _roomsTable;
  std::string _otherRoomsFolder = "/Rooms/Other/";  ///< Under `streamingAssetsPath`.
  Vec2 _spawnStep{200, 0};
  int _roomsCount = 3;  ///< The most files taken from that folder.
  bool _disableIcons = false;
  Template infoLabel;  ///< It holds a `Text`.
  bool _spawnBundles = false;

 private:
  std::vector<std::filesystem::path> ListBundles() const;
  void SpawnBundles();

  std::vector<RoomBundle> bundles;
};

}  // namespace Decor
