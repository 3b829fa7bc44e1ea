/*
 * Takes payment in gems, in money or by an ad, and releases the reward once that is settled.
 * `buying` and an unsettled ad reward together make the popup busy, which turns away a second deal
 * and blocks closing. Both forms of `Buy` end in the longer one, which records the spending,
 * grants the product and then shows it.
 */
#include "meta/shop/trade_popup.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"

bool SpendGems(int cost, Popup::CurrentPopupBehaviour behaviour, PopupType shop) {
  PlayerData& player = *PlayerData::current;
  // A balance equal to the cost is enough: 60 gems pay a cost of 60 and leave 0.
  if (player.gemCount < cost) {
    Popup::PopupSystem::Instance().ShowPopup(shop, behaviour);
    return false;
  }
  player.AddGem(-cost);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
  return true;
}

bool TradePopup::IsBusy() const { return buying || GameHub::Instance().Ads->IsRewardUnsettled(); }

void TradePopup::Buy(const PurchaseRewardData& product, std::function<void()> grant, std::function<void()> show) {
  if (IsBusy()) return;
  buying = true;
  // A level's result or a scene change can take the popup away while the player is paying.
  const auto settle = [self = Ref<TradePopup>(this), product, milestone = spendingMilestone, grant = std::move(grant),
                       show = std::move(show)] {
    RecordSpending(product.PriceUSD, milestone);
    grant();
    // With the popup gone nothing will play the purchase out, so the listeners are told of the new
    // amounts directly.
    if (!self) {
      const PlayerData& player = *PlayerData::current;
      GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
      GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
      GlobalEvents().NotifyEvent(GlobalEventId::StaminaChange, {});
      return;
    }
    // The flag is cleared before `show`, so that what it runs no longer finds this deal in
    // progress.
    self->buying = false;
    show();
  };
  // The success callback has no owner and so outlives the popup. The failure callback only resets
  // the popup's own flag, so it is tied to the popup.
  Purchases::Buy(product, {kNoOwner, settle}, {this, [this] { buying = false; }});
}

void TradePopup::Buy(const PurchaseRewardData& product, std::function<void()> show) {
  const auto items = [product] { PlayerData::current->GiveReward(product); };
  Buy(product, items, std::move(show));
}

void TradePopup::RecordSpending(double priceUsd, Milestone milestone) {
  if (milestone == Milestone::Ignore) {
    PlayerData::current->tempData.spentIAP += priceUsd;
  } else if (Purchases::RecordSpending(priceUsd) && milestone == Milestone::Report) {
    Analytics::LogToBoth("Feature_selected_IAPspend_5usd");
  }
}

void TradePopup::WatchAd(const AdEvents& events, std::function<void()> onReward) {
  if (IsBusy()) return;
  const auto rewarded = [events, onReward = std::move(onReward)] {
    onReward();
    Analytics::LogEvent(events.event, {{events.parameter, "true"}});
    Analytics::LogDesignEvent(events.designEvent);
    Analytics::LogEvent(events.rewardedEvent);
  };
  const auto noAd = [events] { Analytics::LogEvent(events.event, {{events.parameter, "false"}}); };
  GameHub::Instance().Ads->ShowRewardedVideo({this, rewarded}, {this, noAd});
}
