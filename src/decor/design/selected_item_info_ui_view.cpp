/*
 * Shows an item's price beside its icon and carries a tap through to the payment. Confirm starts
 * the flight of the coin or gem, and OnArrival asks UnlockConfirmEvent to take the price, then
 * moves on to the variants or closes the bubble. The flags isOpening and isClosing keep taps out
 * while the bubble grows or shrinks.
 */
#include "decor/design/selected_item_info_ui_view.h"

#include "core/audio/audio_manager.h"
#include "core/popup/popup_base.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "decor/design/flying_coins_controller.h"
#include "decor/hud/ui_transition_event.h"
#include "decor/items/item_touch.h"
#include "engine/ui/text.h"

namespace Decor {

using PopupAnimationUtility::AnimadeAlpha;
using PopupAnimationUtility::AnimateScale;

void SelectedItemInfoUIView::Setup(std::string_view name, const Currency& price, Sprite currencyPicture,
                                   Vec2 position) {
  CustomLocalization::Show(*nameText, name);
  costText->SetText(Utils::GetCurrencyNumberString(price.value));
  currencyImage->sprite = currencyPicture;
  cost = price;
  iconPosition = position;
  Place();
}

void SelectedItemInfoUIView::Place() {
  // An icon at height 12 puts the bubble at 2, below it, with the upper tail on. One at 0 or lower
  // has the bubble 10 above it and the lower tail on.
  entity.SetPosition(BesideIcon(iconPosition, 10));
  tailUp->SetActive(iconPosition.y > 0);
  tailDown->SetActive(iconPosition.y <= 0);
}

void SelectedItemInfoUIView::Show(Action<> onComplete) {
  // Confirm ignores taps until the scale animation ends and clears this.
  isOpening = true;
  isClosing = false;
  exitPanel->entity.SetActive(true);
  exitPanel->OnPointerDownAction = {this, [] { Notify(UITransitionEventId::ItemInfoClose); }};
  entity.SetActive(true);
  AnimadeAlpha(*entity.Get<CanvasGroup>(), Ease::OutQuad, 0.25, 1, 0.2);
  AnimateScale(entity, Ease::OutBack, 0, 1, 0.25).OnComplete(this, [this, onComplete = std::move(onComplete)] {
    isOpening = false;
    onComplete();
  });
}

void SelectedItemInfoUIView::Hide(bool deactivateExitPanel, Action<> onComplete) {
  isOpening = false;
  isClosing = true;
  // The panel stays active during the fade, so its action goes first; a press now would otherwise
  // ask to close a bubble that is already closing.
  exitPanel->OnPointerDownAction = nullptr;
  CanvasGroup& group = *entity.Get<CanvasGroup>();
  AnimateScale(entity, Ease::InQuad, 1, 0.25, 0.25);
  AnimadeAlpha(group, Ease::OutQuad, group.alpha, 0, 0.25)
      .OnComplete(this, [this, deactivateExitPanel, onComplete = std::move(onComplete)] {
        isClosing = false;
        if (deactivateExitPanel) exitPanel->entity.SetActive(false);
        entity.SetActive(false);
        onComplete();
      });
}

void SelectedItemInfoUIView::Confirm() {
  if (isOpening || !IsOpen() || !UnlockCondition()) return;
  const bool gems = cost.type == CurrencyType::Gem;
  if (!gems && cost.type != CurrencyType::Coin) {
    // Nothing can pay for it, and no picker will come to take the exit panel away.
    Notify(UITransitionEventId::ItemInfoClose);
    return;
  }

  // Set before the notification, so that whoever handles it already finds IsPaying true.
  isPaying = true;
  Notify(UITransitionEventId::ItemInfoUnlockConfirmed);
  AudioManager::Play_SFX(AudioClipId::CoinFly);
  const double duration =
      (gems ? flyingGem : flyingCoin)->StartWithTarget(iconPosition, {this, [this] { OnArrival(); }});
  (gems ? PlayDecreaseGemEffectEvent : PlayDecreaseCoinEffectEvent)(duration, -cost.value);
}

void SelectedItemInfoUIView::OnArrival() {
  isPaying = false;
  // A price is taken only here, so a refusal on arrival leaves the item unstyled and just closes
  // the bubble.
  if (!UnlockConfirmEvent()) {
    Notify(UITransitionEventId::ItemInfoClose);
    return;
  }
  AudioManager::Play_SFX(AudioClipId::CoinFlyUnlock);
  Notify(UITransitionEventId::ShowVariant);
}

}  // namespace Decor
