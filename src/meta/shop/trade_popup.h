#pragma once

#include <functional>
#include <string>

#include "core/player/reward.h"
#include "core/popup/popup_base.h"
#include "core/popup/popup_system.h"

/// Takes gems from the balance and tells the currency bar. With too few it takes none, opens `shop` and gives false.
bool SpendGems(int cost, Popup::CurrentPopupBehaviour behaviour = Popup::CurrentPopupBehaviour::Close,
               PopupType shop = PopupType::PopupGetMoreGems);

/// A popup that gives something for money or for watching an ad. It does one deal at a time, and stays open until
/// that is settled, so nothing is charged twice or paid for and then lost.
class TradePopup : public Popup::PopupBase {
 public:
  bool CanClose() const override { return canClose && !IsBusy(); }
  void Show() override { ScaleIn(); }

 protected:
  /// The names under which an ad button reports to analytics.
  struct AdEvents {
    const char* event;      ///< Sent with `parameter` as "true" after a reward and as "false" when there is no ad.
    const char* parameter;  ///< The rest are sent after a reward.
    const char* designEvent;
    const char* rewardedEvent;
  };

  virtual bool IsBusy() const;
  /// Takes the payment and adds it to the player's spending. `grant` puts the whole product into the record, and runs
  /// even when the store answers after the popup has gone, so it captures values and never the popup. `show` then
  /// plays the purchase out, only while the popup is still there.
  void Buy(const PurchaseRewardData& product, std::function<void()> grant, std::function<void()> show);
  /// For a product that is no more than its items.
  void Buy(const PurchaseRewardData& product, std::function<void()> show);
  void WatchAd(const AdEvents& events, std::function<void()> onReward);

  enum class Milestone { Ignore, Mark, Report };
  /// What a purchase does about the player's spending reaching five dollars.
  Milestone spendingMilestone = Milestone::Mark;

 private:
  static void RecordSpending(double priceUsd, Milestone milestone);

  bool buying = false;
};
