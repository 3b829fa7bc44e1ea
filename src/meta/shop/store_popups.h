#pragma once

#include <vector>

#include "meta/shop/trade_popup.h"

class GemCounter;

/// One product on a shelf.
class StorePack : public Component {
 public:
  void Start() override;

  PurchaseRewardData RewardData;
  Ref<Button> buyButton;
  Ref<Text> priceText;
  Ref<Entity> icon;
  Action<const StorePack&> BuyEvent;
};

using BundlePack = StorePack;
using GemStorePack = StorePack;

/// Sells bundles for money.
class PopupGemStore : public TradePopup {
 public:
  void Start() override;
  void Show() override;

  std::vector<Ref<BundlePack>> bundlePacks;  ///< Each with a `CanvasGroup`.

 private:
  void BuyBundle(const PurchaseRewardData& bundle);
};

/// Sells gems for money, and stays open while they pour in.
class PopupGetMoreGems : public TradePopup {
 public:
  void Start() override;
  void Show() override;
  void Close(bool forceDestroying) override { FadeOut(forceDestroying); }

  std::vector<Ref<GemStorePack>> gemPack;
  Ref<GemCounter> gems;

 private:
  void BuyGems(Ref<const GemStorePack> pack);
};

/// Sells the end of interstitials, and raises `AcceptEvent` when it has.
class PopupRemoveAds : public TradePopup {
 public:
  PopupRemoveAds() { spendingMilestone = Milestone::Ignore; }

  void BuyRemoval();
  void Show() override;

  PurchaseRewardData RewardData;
  Ref<Text> priceText;
};
