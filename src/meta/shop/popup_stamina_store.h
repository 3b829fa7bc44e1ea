#pragma once

#include <string_view>

#include "meta/hud/second_ticker.h"
#include "meta/shop/trade_popup.h"

/// Refills the lives for gems, or gives one for an ad. Either raises `AcceptEvent`.
class PopupStaminaStore : public TradePopup {
 public:
  static constexpr int kRefillCost = 60;

  void UpdateStaminaTimeText(std::string_view text);
  void Refill();
  void ReceiveLife();

  void Awake() override;
  void Update() override;
  void Close(bool forceDestroying) override { FadeOut(forceDestroying); }

  Ref<Text> staminaTimeText;
  Ref<Text> staminaCountText;
  Ref<Button> refillButton;
  Ref<Button> adButton;

 private:
  void Tick();
  void GiveLives(int lives);

  SecondTicker ticker;
};
