#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

class CurrencyUIView;
class DesignItemEffectController;

namespace Decor {

class DesignItemView;
class EditRoomUIView;
class SelectedItemInfoUIView;
class VariantSelectingUIView;

/// Buying and styling the items of the room on screen.
///
/// An item is first offered, by its icon; then paid for; and bought once a variant has been applied to it. Its
/// picker cannot be left without one; should the game end in between, the item stays paid for, and the home opens
/// that picker again when it next shows. An item whose table gives it no free look keeps the picker's way out, and
/// may wait: its icon, its picture and its button in edit mode lead straight back there.
class DesignController : public Component {
 public:
  /// The items must already hold what the player's record says of them.
  void Initialize(const std::vector<Ref<DesignItemView>>& items);

  // Icons

  /// Offers the icons that are due: when the room is built, or because `paidItem` has just been paid for.
  void UpdateVisibleIcon(const DesignItemView* paidItem);
  bool CheckPreviousItemUnlocked(const DesignItemView& item) const;
  void SetActiveIconsVisible(bool active, bool fadeAnim);
  void SetActiveIconsVisibleWithAnim(bool active) { SetActiveIconsVisible(active, true); }

  // Buying

  void OnDesignIconTouched(DesignItemView& item);
  /// Whether the player can pay for the selected item; raises `UnlockItemFailedEvent` when not.
  bool ItemUnlockCondition();
  /// The payment. True when the selected item is paid for, and so may go to the picker.
  bool ItemUnlockConfirmed();
  void UnlockItem(DesignItemView& item);
  int GetUnlockedItemCount() const { return static_cast<int>(unlockedItems.size()); }
  /// Also reports the room's progress to the analytics services.
  bool IsAllItemsUnlock() const;

  // Styling

  void OnDesignItemTouched(DesignItemView& item);
  /// Opens the picker of an item that the game ended on, paid for and with no look yet, as the player left it.
  /// False when no item waits so.
  bool ResumePaidItem();
  void ShowItemVariant();
  void ChangeItemVariant(int index);
  bool ApplyItemVariantPredicate() const;
  /// Takes what the variant on show costs. `response` runs when it has been applied.
  void ApplyItemVariantValidate(const Action<>& response);
  void ExitItemVariant();

  Ref<VariantSelectingUIView> variantSelectView;
  Ref<SelectedItemInfoUIView> selectedItemInfoView;
  Ref<CurrencyUIView> currencyView;
  Ref<EditRoomUIView> editRoomView;
  Ref<DesignItemEffectController> itemEffectHandler;
  std::string roomName;
  bool IsTouchEnabled = false;

  Action<DesignItemView&> UnlockItemFinishEvent;
  Action<DesignItemView&> UnlockItemFailedEvent;

 private:
  void AdoptItem(DesignItemView& item);
  void ConnectViews();
  void Select(DesignItemView& item);
  void OpenPickerForPaid(DesignItemView& item);
  bool IsOffered(const DesignItemView& item) const;
  void Offer(const DesignItemView& item);
  void PayVariantWithAd(const Action<>& response);
  void PayVariantWithGems(int price, const Action<>& response);
  void ApplySelectedVariant(const Action<>& response);
  /// After every payment, so that no record ever has the price gone and the item missing.
  static void SaveProgress();

  std::vector<Ref<DesignItemView>> remainingItems;
  std::vector<Ref<DesignItemView>> unlockedItems;
  std::vector<Ref<Entity>> activeIconList;
  Ref<DesignItemView> selectedItem;
  int selectedItemVariantIndex = 0;  ///< What leaving the picker goes back to.
  double iconScale = 1;
};

}  // namespace Decor
