#pragma once

#include "meta/shop/trade_popup.h"

class TextEffectVictory;
class WinPayout;

/// Shows what a won level has paid, offers more for an ad, and leads home. The level's pay is in the record before it
/// opens, and an ad's as soon as it has been watched, so quitting here loses nothing.
class PopupGameWin : public TradePopup {
 public:
  static constexpr int kBonusGems = 1;

  /// It goes only with its scene.
  bool CanClose() const override { return false; }
  void Show() override;

  void SetBonusCoin(int abonusCoinCount);
  void GetMore50PercentCoin();
  void GetMoreGems();
  void OnPressContinue();

  Action<> CloseEvent;  ///< The payout has ended.
  Ref<Entity> bigCoinTransform;
  Ref<TextEffectVictory> victoryEffect;
  Ref<WinPayout> coins;
  Ref<WinPayout> gems;
  Ref<CanvasGroup> moreCoinButton;
  Ref<CanvasGroup> orText;
  Ref<CanvasGroup> moreGemButton;
  Ref<CanvasGroup> continueCanvasGroup;
  Ref<CanvasGroup> tapHint;  ///< Takes the offers' place once one of them has been used.

 private:
  Tween FadeIn(CanvasGroup& control, double delay);
  void WithdrawOffers();
  void OnAdRewarded();
  void AllowContinue();
  Routine PayOut();

  bool canGetMore = true;
  bool canPressContinue = false;
};
