#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "decor/rooms/room_data.h"
#include "decor/rooms/room_layout.h"

// Rooms are folders with a room.json; docs/rooms.md describes it. Each function throws with the file's name and the
// reason when a file is missing or malformed.
namespace Decor {

/// The shipped rooms, numbered in play order.
std::shared_ptr<RoomDataTable> LoadRoomTable();
/// The room in any folder, whether or not it is in the table. It has no id yet.
RoomData LoadRoom(const std::filesystem::path& folder);
/// The same for the contents of a room.json.
RoomData ReadRoom(const nlohmann::json& room, const std::string& assetBundleName);
RoomLayout LoadRoomLayout(const std::filesystem::path& folder);
/// Where the shipped rooms' folders are.
std::filesystem::path RoomsFolder();

}  // namespace Decor
