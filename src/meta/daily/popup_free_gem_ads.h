#pragma once

#include <vector>

#include "meta/daily/ladder_slot.h"
#include "meta/shop/trade_popup.h"

class GemCounter;

using UIFreeGemAdReward = LadderSlot;

/// Pays the next step of the gem ladder for each ad watched.
class PopupFreeGemAds : public TradePopup {
 public:
  void WatchAds();
  /// For an opener whose player has watched the ad already: the step is paid as the popup appears.
  void AutoReward() { autoReward = true; }

  void Start() override;
  void Show() override { ScaleIn({}, 0.75); }
  void Close(bool forceDestroying) override { FadeOut(forceDestroying); }

  std::vector<Ref<UIFreeGemAdReward>> freeGemAdRewards;
  Ref<GemCounter> gems;

 protected:
  bool IsBusy() const override;

 private:
  void OnRewardSucessful();
  void RefreshSlots();

  bool autoReward = false;
};
