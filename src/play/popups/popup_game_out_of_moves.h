#pragma once

#include <vector>

#include "core/ui/ui_edge_snap_position.h"
#include "meta/shop/trade_popup.h"

class GoalList;
class LocalizationText;

/// Offers more moves for a level that is lost. `AcceptEvent` is given their number, an `int`; closing the popup
/// without them raises `DenyEvent`. A board that no shuffle can give a match is offered no moves, which could not be
/// played: the popup says so and leads only to a retry.
class PopupGameOutOfMoves : public TradePopup {
 public:
  struct Offer {
    int moves;
    int gems;
  };
  static constexpr Offer kFullOffer{.moves = 5, .gems = 50};
  /// Paid with an ad for as long as the attempt allows that.
  static constexpr Offer kSmallOffer{.moves = 3, .gems = 30};

  void Awake() override;
  void Show() override;
  void Close(bool forceDestroying) override;

  void ContinueWithGem() { Sell(kFullOffer); }
  void ContinueWithGem_Replacement() { Sell(kSmallOffer); }
  void ContinueWithAds();
  void PurchaseButtonClick();

  PurchaseRewardData RewardData;  ///< Sold together with the full offer's moves.
  Ref<GoalList> goals;
  Ref<Entity> buttonContinueAds;
  Ref<Entity> buttonContinueGemReplacement;
  Ref<Entity> characterTransform;
  Ref<Text> textPrice;
  Ref<Entity> warning;  ///< That declining costs a life, which it does not while unlimited lives run.
  Ref<LocalizationText> title;
  std::vector<Ref<Entity>> offers;  ///< Everything that sells moves, and the gem balance that pays for them.
  std::vector<Ref<Entity>> stuck;   ///< What shows in their place when no move is possible.

 private:
  void Sell(Offer offer);
  void ShowBundle();
  void Continue(int moves);

  UIEdgeSnapPosition characterEdgeSnap;
  bool invokeDenyEvent = true;
};
