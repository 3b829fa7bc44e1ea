/*
 * Tells which variants of a design item are unlocked or free, and keeps the item list in step with
 * the number of its room.
 */
#include "core/player/play_room_data.h"

#include <stdexcept>

namespace Decor {

bool DesignItemData::IsAllVariantUnlocked() const {
  for (int index = 0; index < variantCount; ++index) {
    if (!IsVariantUnlocked(index)) return false;
  }
  return true;
}

bool DesignItemData::IsVariantFree(int index) const {
  // The cost list may be shorter than `variantCount`; the looks past its end are free.
  if (index >= std::ssize(variantCosts)) return true;
  const Currency& cost = variantCosts[index];
  return cost.type == CurrencyType::None || cost.type == CurrencyType::Star || cost.value <= 0;
}

void PlayRoomData::UpdateData(Items items) {
  designItemDataDict.clear();
  // Stays 0 while the list is filled, so a throw on a duplicate id leaves no room credited with a
  // partial list.
  roomOfItems = 0;
  for (auto& item : items) {
    if (GetItemData(item->id) != nullptr) throw std::invalid_argument("two design items have the id " + item->id);
    designItemDataDict.push_back(std::move(item));
  }
  roomOfItems = id;
}

DesignItemData* PlayRoomData::GetItemData(const std::string& key) const {
  for (const auto& item : designItemDataDict) {
    if (item->id == key) return item.get();
  }
  return nullptr;
}

void PlayRoomData::SetRoomId(int newId) {
  if (newId == id) return;
  id = newId;
  designItemDataDict.clear();
  roomOfItems = 0;
}

}  // namespace Decor
