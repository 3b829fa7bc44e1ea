#pragma once

#include "core/base/singleton.h"
#include "core/player/play_room_data.h"
#include "core/player/player_data.h"

/// Reads and writes the player record, and holds the working copy of the room being decorated.
class Model : public Singleton<Model> {
 public:
  /// `Save` takes a working copy with fewer items for a room that did not load.
  static constexpr std::size_t kFewestItemsToSave = 15;

  /// Reads the file into `PlayerData::current`, or starts a new player, and repairs what is missing or out of range.
  /// A file that is not a record is moved aside.
  void Load();
  /// Writes the record, but only once a whole room has been built in this run.
  void Save();
  /// Writes the live record, with the quests' present state, whatever room is built. The file is replaced in one
  /// step; a failure is logged, leaves the old file and gives false.
  bool WriteRecord();
  /// Passes the record through its file without losing anything: it is read back only if it could be written.
  void Reload();

  /// Makes these items of the current room the working copy, and marks those that the record has as bought.
  void UpdateCurrentRoomItemData(Decor::PlayRoomData::Items designItemDatas);
  /// Writes the bought items back to the room that they belong to, and makes the copy's `id` the current room.
  /// False when no room has been built yet.
  bool UpdatePlayerHomeDesignData();

  /// The record has been read; the live quests are rebuilt from their texts on this.
  Event<PlayerData&> recordLoaded;
  /// The record is about to be written; the quests' texts are refreshed on this.
  Event<PlayerData&> recordWriting;

  /// What the player has yet to be told.
  bool recordWasDamaged = false;
  bool writeHasFailed = false;

  PlayerData playerData;
  bool isLoaded = false;
  Decor::PlayRoomData playRoomData;
  int roomCount = 0;  ///< The current room is brought within it at load; 0 while it is not known.

 private:
  std::optional<PlayerData> ReadRecord();

  bool fileIsInTheWay = false;  ///< It could be neither read nor moved aside, so it must not be replaced.
};
