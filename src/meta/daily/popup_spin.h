#pragma once

#include "meta/shop/trade_popup.h"

class CountdownLabel;

/// The prize wheel. A spin is used up only together with the payment of its prize.
class PopupSpin : public TradePopup {
 public:
  static constexpr int spinGemCost = 20;

  void StartSpin();
  void ButtonSpinAds();
  void ButtonSpinGem();

  void Show() override;

  Ref<Entity> availablePopup;  ///< The page with the spin button.
  Ref<Entity> cooldownPopup;   ///< The page that sells another spin.
  Ref<Entity> spinCircle;
  Ref<Entity> needle;
  /// The prizes' pictures and amounts, which stay upright while the wheel turns.
  std::vector<Ref<Entity>> uprightParts;
  Ref<CountdownLabel> cooldownTimeText;
  Ref<Button> spinAdsButton;
  Ref<Button> spinBtn;

 protected:
  bool IsBusy() const override { return TradePopup::IsBusy() || spinning; }

 private:
  void UpdateSpinAvailable();
  Routine Spin();
  void TurnWheel(double degreesPerSecond);
  void TurnWheelBy(double degrees);

  bool spinning = false;
};
