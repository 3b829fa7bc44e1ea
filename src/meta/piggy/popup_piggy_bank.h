#pragma once

#include "core/player/piggy_bank_data.h"
#include "meta/shop/trade_popup.h"

class CountdownLabel;

/// Shows how full the bank is and sells it once it holds enough, raising `AcceptEvent` when it has.
class PopupPiggyBank : public TradePopup {
 public:
  PopupPiggyBank() { spendingMilestone = Milestone::Report; }

  void Play();
  void BuyBank();

  void Start() override;

  Ref<Entity> fillingPage;  ///< One of the two shows.
  Ref<Entity> salePage;
  Ref<Button> buyButton;
  Ref<Text> priceText;
  Ref<CountdownLabel> timeText;
  Ref<Text> gemText;
  Ref<Text> minGemText;  ///< A child of `progressImage`, which it marks.
  Ref<Text> maxGemText;
  Ref<Image> progressImage;
  Ref<Text> normalText;

 private:
  const PurchaseRewardData& Product() const;

  PiggyBankData offered;  ///< The bank as the popup shows it.
};
