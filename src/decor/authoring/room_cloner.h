#pragma once

#include <filesystem>
#include <map>

#include "decor/authoring/room_bundle.h"
#include "decor/rooms/room_data.h"
#include "engine/draw/material.h"

namespace Decor {

/// Rebuilds a packed room as a plain object tree that draws loose pictures. The bundle is the file
/// AllRooms/NAME under `dataPath`, and its loose pictures are in AllRooms/Resources/NAME/.
/// A bundle or picture name that would leave its folder throws.
class RoomCloner : public Component {
 public:
  using Pictures = std::map<std::string, Sprite>;

  /// False when the bundle or the folder of loose pictures is missing.
  bool TryCloneRoom(Ref<Entity>& roomObject);
  /// Also unloads the room's bundle, with its objects.
  Entity& CloneRoom(const Entity& packedRoom, const std::string& roomName, const Pictures& pictures);
  /// Gives variant prices to items that have none, and turns ad prices into gem prices.
  void ChangeCosts(const Entity& roomObject) const;
  /// Writes every picture of the room as a loose PNG and returns the bundle's name. Throws without the bundle.
  std::string SaveTextures(Pictures& pictures);

  /// Null when it cannot be loaded.
  RoomBundle* GetRoomAssetBundle(const std::string& name);
  void UnloadRoomAssetBundle(const std::string& name, bool unloadAllObjects);

  static std::filesystem::path BundleFile(const std::filesystem::path& dataPath, const std::string& name);

  std::filesystem::path dataPath;
  RoomData _roomData;
  std::shared_ptr<Material> _defaultMaterial;  ///< None for plain drawing.
  std::pair<int, int> _costValueRange{2, 3};   ///< Both ends are included.
  Template _roomAsset;
  std::map<std::string, RoomBundle> assetBundleDict;

 private:
  Ref<Entity> SpawnPackedRoom();
  std::filesystem::path PicturesFolder() const;
  void AddItem(const Pictures& pictures, const Entity& source, Entity& items) const;
  void CopyTree(const Pictures& pictures, const Entity& source, Entity& parent) const;
};

}  // namespace Decor
