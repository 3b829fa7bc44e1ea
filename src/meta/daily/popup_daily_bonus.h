#pragma once

#include <vector>

#include "meta/daily/ladder_slot.h"
#include "meta/shop/trade_popup.h"

class CountdownLabel;

class UIDailyBonusPack : public LadderSlot {
 public:
  /// From 1.
  void SetDay(int day);

  Ref<Text> dayText;
};

/// The week's gifts. Today's is claimed as it is, or doubled for an ad.
class PopupDailyBonus : public TradePopup {
 public:
  void Claim();
  void ClaimDoubled();
  /// A gift that is waiting is claimed rather than left behind.
  void CloseButtonPress();

  void Show() override;

  std::vector<Ref<UIDailyBonusPack>> dailyBonusUIPack;
  Ref<Entity> claimPage;  ///< The buttons, or else the countdown.
  Ref<Entity> waitPage;
  Ref<CountdownLabel> nextRewardTime;

 private:
  static void Receive(int multiplier);
};
