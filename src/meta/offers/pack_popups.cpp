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
  const auto grant = [pack = RewardData, recordPurchase = PurchaseRecord()] {
    recordPurchase();
    PlayerData::current->GiveReward(pack);
  };
  Buy(RewardData, grant, [this] {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    PopupReward::Present(RewardData.RewardItems, {.countUp = false});
    AcceptEvent({});
  });
}

std::function<void()> PopupStarterPack::PurchaseRecord() const {
  return [] { PlayerData::current->purchasedStartPack = true; };
}

std::function<void()> PopupWeeklyPack::PurchaseRecord() const {
  return [week = week] { PlayerData::current->weeklyPackPurchaseNo = week; };
}

std::function<void()> PopupMonthlyPack::PurchaseRecord() const {
  return [month = month] { PlayerData::current->monthlyPackPurchaseNo = month; };
}

void PopupMonthlyPack::Show() {
  PackPopup::Show();
  timeText->Run(MonthlyPackUtility::GetRemainingTimeInSeconds());
}
