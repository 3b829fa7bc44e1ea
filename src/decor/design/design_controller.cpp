/*
 * Carries an item from offer to payment to ownership. Initialize sorts the items into remaining
 * and unlocked ones and wires the touch handlers and views back to this class. A tap stores
 * `selectedItem`, which the info bubble's callbacks then work on, so Select has to run before a
 * view opens. Payment marks the item as paid but leaves it in `remainingItems`; UnlockItem is what
 * moves it over and frees its icon.
 */
#include "decor/design/design_controller.h"

#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/player/model.h"
#include "core/text/custom_localization.h"
#include "decor/design/selected_item_info_ui_view.h"
#include "decor/design/variant_selecting_ui_view.h"
#include "decor/hud/edit_room_ui_view.h"
#include "decor/hud/ui_transition_event.h"
#include "decor/items/design_item_view.h"
#include "decor/items/item_touch.h"
#include "engine/draw/renderer.h"
#include "meta/hud/currency_ui_view.h"

namespace Decor {
namespace {

constexpr std::size_t kMostIcons = 4;
constexpr double kIconFadeTime = 0.25;
constexpr double kIconShrinkTime = 0.15;

// A balance equal to the price is enough. A price of a type other than gems is measured against
// coins here, but ItemUnlockConfirmed charges nothing for a type that is neither.
bool CanPay(const Currency& price) {
  const PlayerData& player = *PlayerData::current;
  return (price.type == CurrencyType::Gem ? player.gemCount : player.cointCount) >= price.value;
}

}  // namespace

void DesignController::Initialize(const std::vector<Ref<DesignItemView>>& items) {
  // The scale is read before an animation can shrink an icon to 0, and it serves as the full size
  // for the icons of all items.
  if (!items.empty()) iconScale = items.front()->GetIcon().LocalScale().x;
  for (DesignItemView* item : items) AdoptItem(*item);
  // This has to wait until every item is adopted: CheckPreviousItemUnlocked takes an id that is
  // not in `remainingItems` as unlocked, so a half-filled list would offer items too early.
  UpdateVisibleIcon(nullptr);
  ConnectViews();
  editRoomView->Initialize(items);
}

void DesignController::AdoptItem(DesignItemView& item) {
  item.GetIcon().SetActive(false);
  if (item.IsUnlocked()) {
    unlockedItems.emplace_back(item);
    item.SetVariant(item.primaryData->variantIndex);
  } else {
    remainingItems.emplace_back(item);
    item.ShowUndecorated();
    // A paid item gets its icon whatever the limit or its dependencies say, and it takes one of
    // the places before UpdateVisibleIcon fills the rest.
    if (item.primaryData->paid) Offer(item);
  }
  const Ref<DesignItemView> touched = item;
  item.entity.Get<DesignItemTouchTrigger>()->touchAction = {this, [this, touched] { OnDesignItemTouched(*touched); }};
  item.GetIcon().Get<IconTouchHandler>()->OnPointerClickAction = {this,
                                                                  [this, touched] { OnDesignIconTouched(*touched); }};
}

void DesignController::ConnectViews() {
  SelectedItemInfoUIView& bubble = *selectedItemInfoView;
  bubble.UnlockCondition = [this] { return ItemUnlockCondition(); };
  bubble.UnlockConfirmEvent = [this] { return ItemUnlockConfirmed(); };
  // The bar's count runs apart from the balance, which ItemUnlockConfirmed charges. That is why a
  // refused payment has to send the true balances out again.
  bubble.PlayDecreaseCoinEffectEvent = {
      this, [this](double duration, int delta) { currencyView->PlayChangeCoinAnim(duration, delta); }};
  bubble.PlayDecreaseGemEffectEvent = {
      this, [this](double duration, int delta) { currencyView->PlayChangeGemAnim(duration, delta); }};

  VariantSelectingUIView& picker = *variantSelectView;
  picker.ShowEvent = {this, [this] { ShowItemVariant(); }};
  picker.ChangeEvent = {this, [this](int index) { ChangeItemVariant(index); }};
  picker.ApplyPredicateEvent = [this] { return ApplyItemVariantPredicate(); };
  picker.ApplyValidateEvent = {this, [this](const Action<>& response) { ApplyItemVariantValidate(response); }};
  picker.ExitEvent = {this, [this] { ExitItemVariant(); }};

  editRoomView->IconClickEvent = {this, [this](DesignItemView& item) { OnDesignItemTouched(item); }};
}

void DesignController::UpdateVisibleIcon(const DesignItemView* paidItem) {
  // The paid item keeps its icon until a variant is applied.
  const std::size_t limit = paidItem != nullptr ? kMostIcons + 1 : kMostIcons;
  // List order decides who gets a free place. With four icons on show and one of them just paid
  // for, the limit of 5 lets one more in; a second call for the same item finds the list full and
  // adds nothing.
  for (const DesignItemView* item : remainingItems) {
    if (activeIconList.size() >= limit) return;
    // The paid item is still in `remainingItems`, so CheckPreviousItemUnlocked would hold its
    // successor back; this test lets the successor through.
    const bool followsPaid = paidItem != nullptr && item->previousId == paidItem->GetId();
    if (!IsOffered(*item) && item->IsDependenciesUnlocked(paidItem) &&
        (followsPaid || CheckPreviousItemUnlocked(*item))) {
      Offer(*item);
    }
  }
}

bool DesignController::CheckPreviousItemUnlocked(const DesignItemView& item) const {
  return item.previousId.empty() || std::ranges::none_of(remainingItems, [&](const DesignItemView* remaining) {
           return remaining->GetId() == item.previousId;
         });
}

bool DesignController::IsOffered(const DesignItemView& item) const {
  return std::ranges::find(activeIconList, &item.GetIcon(), &Ref<Entity>::Get) != activeIconList.end();
}

// Appends without looking for a duplicate, so the caller must know that the icon is not listed
// yet. AdoptItem meets each item once, and UpdateVisibleIcon asks IsOffered first.
void DesignController::Offer(const DesignItemView& item) {
  item.GetIcon().Get<IconTouchHandler>()->ShowPaid(item.primaryData->paid);
  item.GetIcon().SetActive(true);
  activeIconList.emplace_back(item.GetIcon());
}

void DesignController::SetActiveIconsVisible(bool active, bool fadeAnim) {
  for (const Ref<Entity>& icon : activeIconList) {
    CanvasGroup& group = *icon->Get<CanvasGroup>();
    // An unfinished hide would otherwise switch the icon off after it had been shown again. Killed
    // tweens can leave alpha and scale halfway, so the branches below set or animate them afresh.
    tween::KillTree(*icon);
    group.blocksPointer = active;
    if (!fadeAnim) {
      group.alpha = 1;
      icon->SetLocalScale(iconScale).SetActive(active);
    } else if (active) {
      icon->SetActive(true);
      group.alpha = 0;
      tween::Fade(group, 1, kIconFadeTime).SetEase(Ease::InSine);
      tween::Scale(*icon, iconScale, kIconFadeTime).SetEase(Ease::OutBack);
    } else {
      group.alpha = 1;
      tween::Fade(group, 0, kIconFadeTime).SetEase(Ease::InSine);
      // The shrink ends at 0.15 seconds, before the fade at 0.25, so the icon is switched off once
      // it has no size left.
      tween::Scale(*icon, 0, kIconShrinkTime).SetEase(Ease::InSine).OnComplete(icon, [icon] {
        icon->SetActive(false);
      });
    }
  }
}

void DesignController::Select(DesignItemView& item) {
  selectedItem = item;
  selectedItemVariantIndex = item.primaryData->variantIndex;
}

void DesignController::OnDesignIconTouched(DesignItemView& item) {
  if (!IsTouchEnabled) return;
  Select(item);
  AudioManager::Play_SFX(AudioClipId::ItemSelect);
  const DesignItemData& data = *item.primaryData;
  if (data.paid) {
    OpenPickerForPaid(item);
    return;
  }
  const Sprite currency = GameHub::Instance().currencyDataTable->GetCurrencySprite(data.costToUnlock.type);
  selectedItemInfoView->Setup(CustomLocalization::TextOf(data.displayName), data.costToUnlock, currency,
                              item.GetIcon().Position());
  Notify(UITransitionEventId::ItemInfoOpen);
}

// An item that is paid for but has no look yet is led to its picker from wherever it is touched, as from its pin.
void DesignController::OnDesignItemTouched(DesignItemView& item) {
  if (!IsTouchEnabled) return;
  Select(item);
  // An item not yet paid for is bought through its icon, so a touch on its picture opens nothing.
  if (!item.IsUnlocked() && !item.primaryData->paid) return;
  AudioManager::Play_SFX(AudioClipId::ItemSelect);
  if (item.IsUnlocked()) {
    Notify(UITransitionEventId::ShowVariant);
  } else {
    OpenPickerForPaid(item);
  }
}

// Does not look at `IsTouchEnabled`, as no touch is involved. If several items are paid for, the
// first in the list is taken.
bool DesignController::ResumePaidItem() {
  const auto paid =
      std::ranges::find_if(remainingItems, [](const DesignItemView* item) { return item->primaryData->paid; });
  if (paid == remainingItems.end()) return false;
  Select(**paid);
  OpenPickerForPaid(**paid);
  return true;
}

void DesignController::OpenPickerForPaid(DesignItemView& item) {
  // After a restart, Initialize has filled the icons without a paid item in mind. This call adds
  // the extra place and lets the item's successor in; right after a payment it finds that already
  // done.
  UpdateVisibleIcon(&item);
  Notify(UITransitionEventId::ShowVariant);
}

bool DesignController::ItemUnlockCondition() {
  if (CanPay(selectedItem->primaryData->costToUnlock)) return true;
  UnlockItemFailedEvent(*selectedItem);
  return false;
}

bool DesignController::ItemUnlockConfirmed() {
  DesignItemData& data = *selectedItem->primaryData;
  const Currency price = data.costToUnlock;
  // A repeated confirmation passes without charging again.
  if (data.unlocked || data.paid) return true;

  PlayerData& player = *PlayerData::current;
  if (!CanPay(price)) {
    // The balance fell during the flight. The bar gives back what it counted off, and the player hears why.
    GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
    GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
    UnlockItemFailedEvent(*selectedItem);
    return false;
  }
  if (price.type == CurrencyType::Gem) {
    player.AddGem(-price.value);
    GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
  } else if (price.type == CurrencyType::Coin) {
    player.AddCoin(-price.value);
    GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  } else {
    return false;
  }
  // The flag is set after the charge and before SaveProgress, so one save covers both.
  // UpdateVisibleIcon follows it with the raised limit, as the item still holds its icon.
  data.paid = true;
  selectedItem->GetIcon().Get<IconTouchHandler>()->ShowPaid(true);
  UpdateVisibleIcon(selectedItem);
  GlobalEventObserver::InvokeDecorUnlockEvent();
  SaveProgress();
  return true;
}

void DesignController::SaveProgress() {
  Model& model = Model::Instance();
  if (model.UpdatePlayerHomeDesignData()) model.Save();
}

void DesignController::UnlockItem(DesignItemView& item) {
  item.SetVisualActive(true);
  // Once the item has left this list, CheckPreviousItemUnlocked lets its successors through. No
  // new icons are offered here and nothing is saved; the caller sees to both if they are due.
  std::erase(remainingItems, &item);
  unlockedItems.emplace_back(item);
  item.GetIcon().SetActive(false);
  std::erase(activeIconList, &item.GetIcon());
  item.primaryData->Unlock();
}

bool DesignController::IsAllItemsUnlock() const {
  // With three items left in a room named Attic this sends Attic_3, and Attic_0 when it is
  // finished. Each call sends a report, so it is no plain query to repeat freely.
  const std::string progress = fmt::format("{}_{}", roomName, remainingItems.size());
  Analytics::LogToBoth(progress);
  Log::Debug("{}", progress);
  return remainingItems.empty();
}

}  // namespace Decor
