#pragma once

#include <vector>

#include "core/popup/popup_base.h"
#include "core/popup/popup_system.h"
#include "meta/rewards/reward_item_aligner.h"

/// Shows prizes that are already in the record. However it is closed, they are collected.
class PopupReward : public Popup::PopupBase {
 public:
  struct Options {
    Vec2 spacing{2, 3};  ///< For `Align`.
    Popup::CurrentPopupBehaviour behaviour = Popup::CurrentPopupBehaviour::Close;
    bool countUp = true;  ///< Whether a balance counts up when its item arrives, or jumps.
  };

  /// Opens the popup with these items. Each, on arrival, announces its new balance or count on the event bus.
  static Ref<PopupReward> Present(const std::vector<PurchaseRewardItem>& prizes, const Options& options);
  /// Adds the prizes to the record first.
  static Ref<PopupReward> Grant(const std::vector<PurchaseRewardItem>& prizes, const Options& options);

  Ref<RewardItemController> Add(RewardType rewardType, int count) { return items.Add(rewardType, count); }
  void Align(double titleX, double titleY) const { items.Align(titleX, titleY); }
  void PlayCollectItems() { CloseInternal(); }

  void Show() override;
  /// Raises `PostAnimateHideEvent`.
  void Close(bool forceDestroying) override;

  Ref<Image> darkBgImage;
  RewardItemAligner items;
  bool playCollectAnimation = true;  ///< When false the items shrink away in place.

 private:
  void Collect();

  bool canCollect = true;
};
