#pragma once

#include <functional>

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
  /// What takes the offer away once it is bought. It must not need the popup, which may have gone by then.
  virtual std::function<void()> PurchaseRecord() const = 0;
};

class PopupStarterPack : public PackPopup {
 protected:
  std::function<void()> PurchaseRecord() const override;
};

class PopupWeeklyPack : public PackPopup {
 protected:
  std::function<void()> PurchaseRecord() const override;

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
  std::function<void()> PurchaseRecord() const override;

 private:
  int month = MonthlyPackUtility::GetMonthOfYear();
};
