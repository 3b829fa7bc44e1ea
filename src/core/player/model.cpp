/*
 * Moves the player record between its file and memory, and the decorated room between that record
 * and a working copy. Loading parses the text or starts a new player, repairs the values,
 * publishes the record's address and then raises `recordLoaded`. Saving runs the other way:
 * `UpdatePlayerHomeDesignData` folds the working copy into the record, and `Save` then passes it
 * to `WriteRecord`, which replaces the file. `isLoaded` and `fileIsInTheWay` guard the writing, so
 * a file that could not be read or moved is not overwritten.
 */
#include "core/player/model.h"

#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/app/files.h"

namespace {

constexpr int kStartingCoins = 500;
constexpr int kStartingBoosters = 2;
constexpr int kLadderSteps = 7;  // Of the daily bonus, and of the free gems.

PlayerData NewPlayer() {
  PlayerData record;
  record.cointCount = kStartingCoins;
  record.stamina.count = Stamina::MaxStaminaCount;
  return record;
}

// A list that is too short is refilled as a whole, not padded: with a size of 5, {7, 1} becomes
// five fresh values. A list that is long enough keeps its entries, extra ones included.
template <class T>
void ReplaceIfShort(std::vector<T>& values, std::size_t size, T fresh) {
  if (values.size() < size) values.assign(size, fresh);
}

void Repair(Match3::PlayerMatch3Data& match3) {
  match3.level = std::max(match3.level, 1);
  ReplaceIfShort(match3.showTutorialIngameBooster, Match3::kBoosterTypeCount, false);
  ReplaceIfShort(match3.ingameBooster, Match3::kBoosterTypeCount, kStartingBoosters);
  ReplaceIfShort(match3.showTutorialStartBooster, Match3::kHeadStartBoosterTypeCount, false);
  ReplaceIfShort(match3.headStartBoosterCounts, Match3::kHeadStartBoosterTypeCount, kStartingBoosters);
  for (int& count : match3.ingameBooster) count = std::max(count, 0);
  for (int& count : match3.headStartBoosterCounts) count = std::max(count, 0);
  if (match3.jewelPackId.empty()) match3.jewelPackId = Match3::PlayerMatch3Data::kDefaultJewelPack;
  if (match3.unlockedJewelPackIds.empty()) match3.unlockedJewelPackIds = {Match3::PlayerMatch3Data::kDefaultJewelPack};
}

void Repair(PlayerData& record, int roomCount) {
  if (record.localFirstActiveTime.empty()) {
    record.localFirstActiveTime = record.localLastActiveTime = DateTimeUtility::GetNow().ToString();
  }
  record.cointCount = std::max(record.cointCount, 0);
  record.gemCount = std::max(record.gemCount, 0);
  record.stamina.count = std::clamp(record.stamina.count, 0, Stamina::MaxStaminaCount);
  record.currentDailyBonusDay = std::clamp(record.currentDailyBonusDay, 0, kLadderSteps - 1);
  record.freeGemAdCounter = std::clamp(record.freeGemAdCounter, 0, kLadderSteps - 1);
  Repair(record.match3Data);

  Decor::PlayerHomeDesignData& home = record.homeDesignData;
  // The lower bound comes last so that it wins. With 3 rooms a stored 9 becomes 3, and a stored 0
  // becomes 1. An unknown count of 0 has to skip the upper bound, which would otherwise send each
  // player back to room 1.
  if (roomCount > 0) home.currentRoomId = std::min(home.currentRoomId, roomCount);
  home.currentRoomId = std::max(home.currentRoomId, 1);
  home.SetUnlockRoom(home.currentRoomId);
}

// A failure is only logged, as the caller goes on without a record either way. An empty file
// counts as no record at the next read, not as a damaged one.
void CreateEmptyFile(const std::filesystem::path& path) {
  try {
    ReplaceFile(path, "");
  } catch (const std::exception& error) {
    Log::Error("The player record cannot be created: {}", error.what());
  }
}

}  // namespace

std::optional<PlayerData> Model::ReadRecord() {
  const std::filesystem::path path = PlayerData::GetFilePath();
  // Cleared at each attempt, so a later load that succeeds allows writing again.
  fileIsInTheWay = false;
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) CreateEmptyFile(path);
    if (!text || Utils::Trimmed(*text).empty()) return std::nullopt;
    return PlayerData::FromJson(*text);
  } catch (const std::exception& error) {
    Log::Error("{} is not a valid player record: {}", path.string(), error.what());
  }
  // Reached only through an exception. A missing or blank file returns above and leaves this flag
  // alone.
  recordWasDamaged = true;
  try {
    Log::Error("The invalid record is kept as {}", MoveAside(path).string());
  } catch (const std::exception& error) {
    Log::Error("The invalid record cannot be moved aside, so nothing will be saved: {}", error.what());
    fileIsInTheWay = true;
  }
  return std::nullopt;
}

void Model::Load() {
  std::optional<PlayerData> stored = ReadRecord();
  // A file that went missing during the run must not turn the player into a new one.
  if (!stored && isLoaded) return;

  playerData = stored ? std::move(*stored) : NewPlayer();
  // Repair and the pointer come before the event, so its listeners get values within range and can
  // already use `PlayerData::current`.
  Repair(playerData, roomCount);
  isLoaded = true;
  PlayerData::current = &playerData;
  recordLoaded(playerData);
}

void Model::Save() {
  // These early returns leave `writeHasFailed` alone: a skipped save is not reported to the
  // player.
  if (!isLoaded || playerData.homeDesignData.currentRoomId < 1) return;
  if (playRoomData.GetDictionary().size() < kFewestItemsToSave) return;
  WriteRecord();
}

bool Model::WriteRecord() {
  if (!isLoaded) return false;
  // Assumed failed until the file has been replaced, so the early return below and an exception
  // both leave the flag set for the notice.
  writeHasFailed = true;
  if (fileIsInTheWay) return false;
  playerData.localLastActiveTime = DateTimeUtility::GetNow().ToString();
  // Must come before `ToJson`, or the file would get the quests' texts from the write before.
  recordWriting(playerData);
  try {
    ReplaceFile(PlayerData::GetFilePath(), playerData.ToJson());
    writeHasFailed = false;
    return true;
  } catch (const std::exception& error) {
    Log::Error("The player record was not saved, and the old one is kept: {}", error.what());
    return false;
  }
}

void Model::Reload() {
  // When the write fails, memory is newer than the file, and loading would throw the changes away.
  if (!isLoaded || WriteRecord()) Load();
}

void Model::UpdateCurrentRoomItemData(Decor::PlayRoomData::Items designItemDatas) {
  Decor::PlayerHomeDesignData& home = playerData.homeDesignData;
  home.SetUnlockRoom(home.currentRoomId);
  // Set before `UpdateData`, which takes `id` as the room that the new items belong to.
  playRoomData.id = home.currentRoomId;
  playRoomData.UpdateData(std::move(designItemDatas));
  const Decor::UnlockedRoomData& room = *home.GetCurrentUnlockedRoomData();
  for (const Decor::UnlockedDesignItemData& paid : room.paidItemData) {
    Decor::DesignItemData* item = playRoomData.GetItemData(paid.id);
    if (item == nullptr) continue;
    item->paid = true;
    // Added to the bits that the item has, whereas a bought item below takes the recorded bits in
    // their place.
    item->variantUnlockedBits |= paid.variantUnlockedBits;
  }
  for (const Decor::UnlockedDesignItemData& bought : room.boughtItemData) {
    Decor::DesignItemData* item = playRoomData.GetItemData(bought.id);
    if (item == nullptr) continue;
    item->unlocked = true;
    // With 3 variants a stored 5 becomes 2, and a stored -4 becomes -1, the look before any
    // choice.
    item->variantIndex = std::max(std::min(bought.variantIndex, item->variantCount - 1), -1);
    item->variantUnlockedBits = bought.variantUnlockedBits;
  }
}

bool Model::UpdatePlayerHomeDesignData() {
  if (playRoomData.id == 0) return false;
  Decor::PlayerHomeDesignData& home = playerData.homeDesignData;
  // Looked up by the items' room, not by `id`. After `SetRoomId(4)` the copy is empty and
  // `RoomOfItems` gives 0, so a lookup of 4 would clear what room 4 has stored.
  if (Decor::UnlockedRoomData* room = home.GetUnlockedRoomData(playRoomData.RoomOfItems())) {
    room->boughtItemData.clear();
    room->paidItemData.clear();
    for (const auto& item : playRoomData.GetDictionary()) {
      if (!item->unlocked && !item->paid) continue;
      // An item that is both paid and unlocked goes into the bought list only.
      auto& list = item->unlocked ? room->boughtItemData : room->paidItemData;
      list.push_back({item->id, item->variantBeforePreview.value_or(item->variantIndex), item->variantUnlockedBits});
    }
  }
  home.currentRoomId = playRoomData.id;
  home.SetUnlockRoom(home.currentRoomId);
  return true;
}
