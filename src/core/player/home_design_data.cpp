/*
 * Searches the room list from the front, and adds a room only when its id is not found, so
 * SetUnlockRoom creates no duplicates.
 */
#include "core/player/home_design_data.h"

#include <algorithm>

namespace Decor {

UnlockedRoomData* PlayerHomeDesignData::GetUnlockedRoomData(int id) {
  const auto room = std::ranges::find(unlockedRoomData, id, &UnlockedRoomData::roomId);
  return room == unlockedRoomData.end() ? nullptr : &*room;
}

void PlayerHomeDesignData::SetUnlockRoom(int id) {
  if (GetUnlockedRoomData(id) == nullptr) unlockedRoomData.push_back({.roomId = id});
}

}  // namespace Decor
