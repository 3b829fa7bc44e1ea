#include "meta/shop/trade_popup.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"

bool SpendGems(int cost, Popup::CurrentPopupBehaviour behaviour, PopupType shop) {
  PlayerData& player = *PlayerData::current;
  if (player.gemCount < cost) {
    Popup::PopupSystem::Instance().ShowPopup(shop, behaviour);
    return false;
  }
  player.AddGem(-cost);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
  return true;
}

bool TradePopup::IsBusy() const { return buying || GameHub::Instance().Ads->IsRewardUnsettled(); }

void TradePopup::Buy(const PurchaseRewardData& product, std::function<void()> onBought) {
  if (IsBusy()) return;
  buying = true;
  const auto settle = [this, price = product.PriceUSD, onBought = std::move(onBought)] {
    buying = false;
    RecordSpending(price);
    onBought();
  };
  Purchases::Buy(product, {this, settle}, {this, [this] { buying = false; }});
}

void TradePopup::RecordSpending(double priceUsd) const {
  if (spendingMilestone == Milestone::Ignore) {
    PlayerData::current->tempData.spentIAP += priceUsd;
  } else if (Purchases::RecordSpending(priceUsd) && spendingMilestone == Milestone::Report) {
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
