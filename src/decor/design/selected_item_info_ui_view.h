#pragma once

#include <functional>
#include <string_view>

#include "core/player/currency.h"
#include "core/prelude.h"
#include "engine/input/pointer.h"

class FlyingCoinsController;
class PointerDownTrigger;

namespace Decor {

/// The price bubble. A tap on it sends a coin or gem flying, and the item is paid for when that arrives.
class SelectedItemInfoUIView : public PointerTarget {
 public:
  /// `position` is that of the item's icon, in the world.
  void Setup(std::string_view name, const Currency& price, Sprite currencyPicture, Vec2 position);
  void Show(Action<> onComplete = {});
  void Hide(bool deactivateExitPanel, Action<> onComplete = {});
  /// What a tap does.
  void Confirm();

  bool IsOpen() const { return entity.ActiveSelf() && !isClosing; }
  /// From the tap until the coin or gem has arrived.
  bool IsPaying() const { return isPaying; }

  void OnPointerClick(const PointerEvent&) override { Confirm(); }
  void LateUpdate() override { Place(); }

  Ref<FlyingCoinsController> flyingCoin;
  Ref<FlyingCoinsController> flyingGem;
  Ref<PointerDownTrigger> exitPanel;  ///< Shared with the variant picker, which takes it over after a payment.
  Ref<Text> costText;
  Ref<Text> nameText;
  Ref<Image> currencyImage;
  Ref<Entity> tailUp;  ///< One of the two points at the icon.
  Ref<Entity> tailDown;
  bool staysOpen = false;  ///< A tutorial points at it, so a popup must not close it.

  std::function<bool()> UnlockCondition;
  /// Takes the price when the coin or gem arrives. False when the item is not paid for then, and so cannot be styled.
  std::function<bool()> UnlockConfirmEvent;
  /// Given the flight's duration and the negated price.
  Action<double, int> PlayDecreaseCoinEffectEvent;
  Action<double, int> PlayDecreaseGemEffectEvent;

 private:
  void Place();
  void OnArrival();

  Vec2 iconPosition;
  Currency cost;
  bool isOpening = false;
  bool isClosing = false;
  bool isPaying = false;
};

/// A place `distance` away from an icon, on the side towards the middle of the screen.
inline Vec2 BesideIcon(Vec2 icon, double distance) { return {icon.x, icon.y + (icon.y > 0 ? -distance : distance)}; }

}  // namespace Decor
