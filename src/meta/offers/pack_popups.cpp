#include "meta/offers/pack_popups.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"
#include "core/ui/countdown_label.h"
#include "engine/ui/text.h"
#include "meta/rewards/popup_reward.h"

void PackPopup::Show() {
  const std::string price = Purchases::PriceText(RewardData);
  priceText->SetText(price);
  if (const auto usualPrice = PriceBeforeDiscount(price, discountPercent)) fakePriceText->SetText(*usualPrice);
  ScaleIn();
}

void PackPopup::BuyPack() {
  Buy(RewardData, [this] {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    RecordPurchase();
    PlayerData::current->GiveReward(RewardData);
    PopupReward::Present(RewardData.RewardItems, {.countUp = false});
    AcceptEvent({});
  });
}

void PopupStarterPack::RecordPurchase() const { PlayerData::current->purchasedStartPack = true; }

void PopupWeeklyPack::RecordPurchase() const { PlayerData::current->weeklyPackPurchaseNo = week; }

void PopupMonthlyPack::RecordPurchase() const { PlayerData::current->monthlyPackPurchaseNo = month; }

void PopupMonthlyPack::Show() {
  PackPopup::Show();
  timeText->Run(MonthlyPackUtility::GetRemainingTimeInSeconds());
}
