#include "meta/piggy/popup_piggy_bank.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"
#include "core/text/custom_localization.h"
#include "core/ui/countdown_label.h"
#include "core/util/utils.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "meta/rewards/popup_reward.h"
#include "meta/shop/shop_catalog.h"

const PurchaseRewardData& PopupPiggyBank::Product() const {
  const int level = std::clamp(offered.level, 1, PiggyBankUtility::kLevelCount);
  return ShopCatalog::Shipped().piggyBanks.at(static_cast<std::size_t>(level - 1));
}

void PopupPiggyBank::Start() {
  offered = PlayerData::current->piggyBankData;
  const IntegerRange range = PiggyBankUtility::GetSmashRange(offered.level);
  const double capacity = range.max;
  gemText->SetText(Utils::GetCurrencyNumberString(offered.gemCount));
  minGemText->SetText(Utils::GetCurrencyNumberString(range.min));
  maxGemText->SetText(Utils::GetCurrencyNumberString(range.max));
  progressImage->fillAmount = Clamp01(offered.gemCount / capacity);
  Entity& mark = minGemText->entity;
  mark.SetAnchoredPosition({range.min / capacity * progressImage->entity.Size().x, mark.AnchoredPosition().y});

  const bool onSale = PiggyBankUtility::CanSmash();
  salePage->SetActive(onSale);
  fillingPage->SetActive(!onSale);
  if (onSale) {
    priceText->SetText(Purchases::PriceText(Product()));
    timeText->Run(PiggyBankUtility::Get_RemainingTime_To_PeriodExpired(),
                  {this, [this] { buyButton->SetInteractable(false); }});
  } else {
    CustomLocalization::Show(*normalText,
                             CustomLocalization::TextOf("piggy_filling", Utils::GetCurrencyNumberString(range.min)));
  }
}

void PopupPiggyBank::Play() { Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupGameStart); }

void PopupPiggyBank::BuyBank() {
  // The sale may have ended, and emptied the bank, while the player was paying: what was offered is what is paid.
  const auto grant = [bank = offered] {
    PlayerData::current->piggyBankData = bank;
    PiggyBankUtility::OnSmashSucessful();
    PlayerData::current->AddGem(bank.gemCount);
  };
  Buy(Product(), grant, [this] {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    AcceptEvent({});
    PopupReward::Present({{RewardType::CurrencyGem, offered.gemCount}}, {.spacing = {2, 2}});
  });
}
