#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "decor/dialogue/dialogue.h"
#include "engine/draw/sprite.h"

/// One room of the home.
struct RoomData {
  /// The name of a built room's object, and of its child whose children are the design items.
  static constexpr const char* RoomPrefabName = "room";
  static constexpr const char* ItemsOfRoomName = "items";

  std::string assetBundleName;  ///< The name of the room's folder.
  int id = 0;
  int nextRoomId = 0;  ///< 0 for the last room.
  std::string name;    ///< A text key, and the prefix of the room's progress events.
  int maxItemCount = 0;
  Sprite circleSprite;
  std::string description;  ///< A text key.
  std::vector<Dialogue> startDialogs;
  std::vector<Dialogue> completeDialogs;
  Template RoomPrefab;  ///< Builds the room with nothing bought.
};

/// The rooms in play order.
class RoomDataTable {
 public:
  /// Null when no room has this id.
  RoomData* GetRoomDataWithId(int id);
  /// Numbers the rooms from 1, each leading to the next.
  void UpdateRoomDataIds();

  std::vector<RoomData> data;
  DialogueData randomUnlockDialogs;  ///< Said now and then after a purchase, in any room.
};
