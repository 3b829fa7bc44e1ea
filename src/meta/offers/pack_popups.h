#pragma once

#include "meta/offers/pack_rules.h"
#include "meta/shop/trade_popup.h"

class CountdownLabel;

/// Sells a timed pack beside its crossed-out usual price, and raises `AcceptEvent` when it has.
class PackPopup : public TradePopup {
 public:
  void BuyPack();
  void Show() override;

  PurchaseRewardData RewardData;
  double discountPercent = 0;
  Ref<Text> priceText;
  Ref<Text> fakePriceText;

 protected:
  /// Takes the offer away.
  virtual void RecordPurchase() const = 0;
};

class PopupStarterPack : public PackPopup {
 protected:
  void RecordPurchase() const override;
};

class PopupWeeklyPack : public PackPopup {
 protected:
  void RecordPurchase() const override;

 private:
  /// Taken at the opening, so that paying after midnight does not use up the next offer.
  int week = WeeklyPackUtility::GetWeekOfYear();
};

class PopupMonthlyPack : public PackPopup {
 public:
  PopupMonthlyPack() { spendingMilestone = Milestone::Report; }
  void Show() override;

  Ref<CountdownLabel> timeText;

 protected:
  void RecordPurchase() const override;

 private:
  int month = MonthlyPackUtility::GetMonthOfYear();
};
