#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/player/currency.h"

namespace Decor {

/// One design item: what its room says of it, and what the player has done with it.
struct DesignItemData {
  void Unlock() { unlocked = true; }
  bool IsUnlocked() const { return unlocked; }
  void UnlockVariant(int index) { variantUnlockedBits |= BitOf(index); }
  bool IsVariantUnlocked(int index) const { return (variantUnlockedBits & BitOf(index)) != 0; }
  bool IsAllVariantUnlocked() const;
  /// A look that costs nothing, or has no cost listed, is the player's from the start.
  bool IsVariantFree(int index) const;
  static constexpr int BitOf(int index) { return static_cast<int>(1U << (index & 31)); }

  int variantIndex = 0;  ///< The one on show; -1 for the look before any was chosen.
  std::string id;
  std::string displayName;
  int variantCount = 3;
  Currency costToUnlock;
  std::vector<Currency> variantCosts;
  bool paid = false;  ///< Its price has been taken. It is bought, `unlocked`, once a variant is applied.
  bool unlocked = false;
  int variantUnlockedBits = 0;
  /// Set while another look is on show for a moment: the applied one, which a save then stores in place of
  /// `variantIndex`.
  std::optional<int> variantBeforePreview;
};

/// The working copy of the room being decorated. It shares its items with the room on screen, and outlives it.
class PlayRoomData {
 public:
  using Items = std::vector<std::shared_ptr<DesignItemData>>;

  /// Takes the items of room `id`. Throws when two have the same id.
  void UpdateData(Items items);
  /// Null when the room has no such item.
  DesignItemData* GetItemData(const std::string& key) const;
  /// In the room's order.
  const Items& GetDictionary() const { return designItemDataDict; }
  /// Forgets the items when the id is another.
  void SetRoomId(int newId);
  /// The room that the items belong to, or 0. It differs from `id` from choosing another room until that is built.
  int RoomOfItems() const { return roomOfItems; }

  int id = 0;  ///< 0 until a room has been built.

 private:
  Items designItemDataDict;
  int roomOfItems = 0;
};

}  // namespace Decor
