/*
 * Fills a booster offer with its texts, price and amount, and trades gems for the boosters.
 * `SetData` has to run before `Buy`, which grants and charges by the values kept there.
 */
#include "meta/shop/popup_purchase_booster.h"

#include "core/audio/sound_sfx.h"
#include "core/player/player_data.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "engine/ui/text.h"
#include "meta/shop/gem_counter.h"
#include "meta/shop/trade_popup.h"

void PopupPurchaseBooster::SetData(Match3::BoosterType booster, std::string_view title, std::string_view desc, int cost,
                                   int amount, Sprite boosterSprite) {
  index = booster;
  gemCost = cost;
  rewardCount = amount;
  CustomLocalization::Show(*titleText, title);
  CustomLocalization::Show(*descText, desc);
  costText->SetText(Utils::GetCurrencyNumberString(cost));
  amountText->SetText(Utils::GetCurrencyNumberString("x", amount));
  boosterImage->sprite = boosterSprite;
}

void PopupPurchaseBooster::Show() {
  // Closing stays blocked until the gem counter has finished its slide of 0.35 seconds.
  canClose = false;
  gem->ShowBalance();
  gem->SlideIn(0.35).OnComplete(this, [this] { canClose = true; });
  PopupAnimationUtility::AnimateScale(*main, Ease::OutBack, 0.25, 1, 0.25);
}

void PopupPurchaseBooster::Buy() {
  // With too few gems nothing is granted and `AcceptEvent` is not raised.
  if (!SpendGems(gemCost)) return;
  SoundSFX::Play(SFXIndex::BuyBooster);
  PlayerData::current->match3Data.AddIngameBooster(index, rewardCount);
  AcceptEvent({});
  CloseNow();
}
