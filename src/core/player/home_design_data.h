#pragma once

#include <string>
#include <vector>

namespace Decor {

struct UnlockedDesignItemData {
  bool operator==(const UnlockedDesignItemData&) const = default;

  std::string id;
  int variantIndex = 0;
  int variantUnlockedBits = 0;
};

struct UnlockedRoomData {
  bool operator==(const UnlockedRoomData&) const = default;

  int roomId = 0;
  int enterTimeCount = 0;
  std::vector<UnlockedDesignItemData> boughtItemData;
  std::vector<UnlockedDesignItemData> paidItemData;  ///< Paid for, but left before a variant was applied.
};

/// The rooms that the player has opened and what is bought in each.
struct PlayerHomeDesignData {
  /// Null for a room that is locked. Do not keep the pointer: unlocking a room or loading the record moves it.
  UnlockedRoomData* GetUnlockedRoomData(int id);
  UnlockedRoomData* GetCurrentUnlockedRoomData() { return GetUnlockedRoomData(currentRoomId); }
  /// Gives the room an entry unless it has one. It does not become the current room.
  void SetUnlockRoom(int id);

  bool operator==(const PlayerHomeDesignData&) const = default;

  int currentRoomId = 0;
  std::vector<UnlockedRoomData> unlockedRoomData;
};

}  // namespace Decor
