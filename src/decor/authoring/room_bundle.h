#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Decor {

/// `folder / name`. Throws for a name that is empty or would lead out of the folder.
std::filesystem::path PathWithin(const std::filesystem::path& folder, const std::string& name);
/// The bytes of a picture's PNG file, at single density.
std::string PngOf(Sprite picture);
/// A picture with the name, size and pivot of `model`, and the pixels of a PNG file's bytes.
Sprite LoosePicture(Sprite model, std::string png);

/// A room in one zip file: its room.json, its pictures under pictures/, and their bounds in pictures.json.
class RoomBundle {
 public:
  /// Packs the room in `roomFolder`. Throws with the reason.
  static void Pack(const std::filesystem::path& roomFolder, const std::filesystem::path& file);
  /// Throws with the file's name and the reason.
  explicit RoomBundle(const std::filesystem::path& file);

  /// Destroys the copies that were made of `room`.
  void DestroyObjects();

  Template room;  ///< It draws with the bundle's own pictures, and may outlive the bundle.

 private:
  std::shared_ptr<std::vector<Ref<Entity>>> copies = std::make_shared<std::vector<Ref<Entity>>>();
};

}  // namespace Decor
