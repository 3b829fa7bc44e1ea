/*
 * Runs the preview in which a player tries looks on the selected item and applies one, paying if
 * needed. ShowItemVariant fills the picker, ChangeItemVariant puts a look on the item, and
 * ApplyItemVariantValidate chooses how to pay by the cost type. ApplySelectedVariant ends the
 * preview with the look kept, ExitItemVariant with it undone. Both take selectedItem and clear it,
 * so the first of them to run ends the preview; variantBeforePreview holds a value only while it
 * lasts.
 */
#include "core/ads/advertisement_manager.h"
#include "core/analytics/analytics.h"
#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/util/execute_utility.h"
#include "decor/design/design_controller.h"
#include "decor/design/variant_selecting_ui_view.h"
#include "decor/items/design_item_effect.h"
#include "decor/items/design_item_view.h"

namespace Decor {
namespace {

// These three warn in the name of `step` about what they find missing.

bool HasSelection(std::string_view step, const DesignItemView* item) {
  if (item == nullptr) Log::Warning("{}: selectedItem is null", step);
  return item != nullptr;
}

bool ShowsAVariant(std::string_view step, const DesignItemData& data) {
  // With three variants, 0 to 2 pass, while -1 and 3 are refused with a warning.
  const bool inRange = data.variantIndex >= 0 && data.variantIndex < data.variantCount;
  if (!inRange) Log::Warning("{}: variantIndex {} is out of bounds for item {}", step, data.variantIndex, data.id);
  return inRange;
}

/// What is still to pay for the variant on show. One without a cost is free.
Currency CostOfShownVariant(std::string_view step, const DesignItemData& data) {
  // The index must have passed ShowsAVariant, since a negative one is below std::ssize too and
  // would be used to read variantCosts.
  const int index = data.variantIndex;
  if (data.IsVariantUnlocked(index)) return {CurrencyType::None};
  if (index < std::ssize(data.variantCosts)) return data.variantCosts[index];
  Log::Warning("{}: variantCosts is null or index {} is out of bounds for item {}", step, index, data.id);
  return {CurrencyType::None};
}

}  // namespace

void DesignController::ShowItemVariant() {
  DesignItemView& item = *selectedItem;
  DesignItemData& data = *item.primaryData;
  std::vector<VariantSelectingUIView::Choice> choices;
  for (int index = 0; index < item.GetVariantCount(); ++index) {
    choices.push_back({item.GetThumbnail(index), std::nullopt});
    // Only a locked variant with an entry in variantCosts gets a price. With three variants and
    // two costs, the third shows none, and CostOfShownVariant takes it as free too.
    if (!data.IsVariantUnlocked(index) && index < std::ssize(data.variantCosts)) {
      choices.back().cost = data.variantCosts[index];
    }
    for (const auto& part : item.subVisuals) part.collectionOfVariant.at(index).sprite.Preload();
  }
  data.variantBeforePreview = selectedItemVariantIndex;
  variantSelectView->Setup(item.primaryData, choices, {item.GetIcon().Position(), item.WorldBoundsOfAllLooks()},
                           item.IsUnlocked());
  // An item with a negative variantIndex starts with the first look selected.
  ExecuteUtility::ExecuteNextFrame(
      this, [this, index = std::max(data.variantIndex, 0)] { variantSelectView->SelectVariant(index); });
  item.SetVisualActive(true);
  itemEffectHandler->SetTarget(item.GetSpriteRenderers(), item.effectType);
}

void DesignController::ChangeItemVariant(int index) {
  if (!HasSelection("ChangeItemVariant", selectedItem)) return;
  Analytics::Guarded("ChangeItemVariant1", [&] {
    // The sound is decided before SetVariant runs, by the look still on show: picking that look
    // again, or leaving the default one, is silent.
    const int shown = selectedItem->primaryData->variantIndex;
    if (shown != index && shown != DesignItemView::DefaultVariantIndex) AudioManager::Play_SFX(AudioClipId::ItemSelect);
  });
  Analytics::Guarded("ChangeItemVariant2", [&] { selectedItem->SetVariant(index); });
  Analytics::Guarded("ChangeItemVariant3", [&] { itemEffectHandler->PlayOnChange(); });
}

bool DesignController::ApplyItemVariantPredicate() const {
  constexpr std::string_view kStep = "ApplyItemVariantPredicate";
  return HasSelection(kStep, selectedItem) && ShowsAVariant(kStep, *selectedItem->primaryData);
}

void DesignController::ApplyItemVariantValidate(const Action<>& response) {
  constexpr std::string_view kStep = "ApplyItemVariantValidate";
  if (!HasSelection(kStep, selectedItem)) {
    response();
    return;
  }
  const DesignItemData& data = *selectedItem->primaryData;
  const Currency cost = ShowsAVariant(kStep, data) ? CostOfShownVariant(kStep, data) : Currency{CurrencyType::None};
  switch (cost.type) {
    case CurrencyType::None: ApplySelectedVariant(response); break;
    case CurrencyType::Ads: PayVariantWithAd(response); break;
    case CurrencyType::Gem: PayVariantWithGems(cost.value, response); break;
    case CurrencyType::Coin:
    case CurrencyType::Star: break;
  }
}

// The reward comes a moment after the ad has closed. It pays for the variant that the ad was watched for, whatever
// the player has turned to since.
void DesignController::PayVariantWithAd(const Action<>& response) {
  AdvertisementManager& ads = *GameHub::Instance().Ads;
  // Without an ad, response is not run and the selection stays, so the picker can be used further.
  if (!ads.IsRewardedVideoAvailable()) return AdvertisementManager::TellNoRewardedVideo();
  const auto reward = [this, response, item = selectedItem, index = selectedItem->primaryData->variantIndex] {
    DesignItemData& data = *item->primaryData;
    data.UnlockVariant(index);
    // Say the ad was watched for variant 2 and the player has since turned to 1: variant 2 is
    // selected again first, because ApplySelectedVariant applies whatever variantIndex holds. If
    // the preview has ended meanwhile, the unlock is only saved.
    if (selectedItem == item && data.variantBeforePreview) {
      if (data.variantIndex != index) variantSelectView->SelectVariant(index);
      ApplySelectedVariant(response);
    } else {
      SaveProgress();
    }
  };
  ads.ShowRewardedVideo({this, reward});
  Analytics::LogEvent("rewarded_unlock_item");
}

void DesignController::PayVariantWithGems(int price, const Action<>& response) {
  PlayerData& player = *PlayerData::current;
  // A count equal to the price is enough: 50 gems pay a price of 50, while 49 open the popup and
  // leave the selection as it was.
  if (player.gemCount < price) {
    Popup::PopupSystem::GetOpenBuilder().SetType(PopupType::PopupFreeGemAds).Open();
    return;
  }
  player.AddGem(-price);
  GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
  ApplySelectedVariant(response);
}

void DesignController::ApplySelectedVariant(const Action<>& response) {
  // The selection is cleared before response runs, so that an ExitItemVariant called from there
  // returns without undoing the look.
  DesignItemView& item = *std::exchange(selectedItem, nullptr);
  DesignItemData& data = *item.primaryData;
  AudioManager::Play_SFX(AudioClipId::ItemApply);
  itemEffectHandler->PlayOnApply();
  data.UnlockVariant(data.variantIndex);
  data.variantBeforePreview.reset();
  response();
  if (!item.IsUnlocked()) {
    UnlockItem(item);
    UnlockItemFinishEvent(item);
  }
  SaveProgress();
}

void DesignController::ExitItemVariant() {
  if (!selectedItem) return;
  DesignItemView& item = *std::exchange(selectedItem, nullptr);
  item.primaryData->variantBeforePreview.reset();
  // A bought item goes back to the look it had before the preview. One not yet unlocked has none
  // to go back to and is shown undecorated.
  if (item.IsUnlocked()) {
    item.SetVariant(selectedItemVariantIndex);
  } else {
    item.ShowUndecorated();
  }
}

}  // namespace Decor
