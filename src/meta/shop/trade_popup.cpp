#include "meta/shop/trade_popup.h"

#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"

namespace {

/// For a purchase that outlives its popup: a level's result takes the screen even while the player is paying.
void GrantWithoutPopup(const PurchaseRewardData& product) {
  Purchases::RecordSpending(product.PriceUSD);
  PlayerData::current->GiveReward(product);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, PlayerData::current->gemCount);
}

}  // namespace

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
  const auto settle = [self = Ref<TradePopup>(this), product, onBought = std::move(onBought)] {
    if (!self) return GrantWithoutPopup(product);
    self->buying = false;
    self->RecordSpending(product.PriceUSD);
    onBought();
  };
  Purchases::Buy(product, {kNoOwner, settle}, {this, [this] { buying = false; }});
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
