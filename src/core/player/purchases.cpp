/*
 * Lists a bundle with the store before each price query or purchase, passes the outcome to the
 * caller's actions, and keeps the spending total.
 */
#include "core/player/purchases.h"

#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"
#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "services/services.h"

namespace Purchases {
namespace {

constexpr double kSpendingMilestoneUsd = 5;

services::Store& StoreListing(const PurchaseRewardData& bundle) {
  services::Store& store = *services::Get().store;
  store.List({bundle.ProductId, CustomLocalization::Get(bundle.Name).value_or(bundle.Name), bundle.PriceUSD});
  return store;
}

}  // namespace

std::optional<std::string> LocalizedPrice(const PurchaseRewardData& bundle) {
  return StoreListing(bundle).LocalizedPrice(bundle.ProductId);
}

std::string PriceText(const PurchaseRewardData& bundle) {
  return LocalizedPrice(bundle).value_or(fmt::format("${}", bundle.PriceUSD));
}

void Buy(const PurchaseRewardData& bundle, Action<> onBought, Action<> onNotBought) {
  const auto settle = [onBought, onNotBought](services::PurchaseResult result) {
    if (result == services::PurchaseResult::Failed) {
      PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("store_failed"));
    }
    if (result != services::PurchaseResult::Bought) return onNotBought();
    // Granting comes before saving, so that the record already holds the bundle when it is
    // written.
    onBought();
    SerializeEventHandler::SaveData();
  };
  StoreListing(bundle).Purchase(bundle.ProductId, {kNoOwner, settle});
}

bool RecordSpending(double priceUsd) {
  TempData& totals = PlayerData::current->tempData;
  totals.spentIAP += priceUsd;
  // The flag is touched only once the total is high enough. Spending 4.99 gives false, a further
  // 0.99 makes 5.98 and gives true, and later purchases give false.
  return totals.spentIAP >= kSpendingMilestoneUsd && !std::exchange(totals.push_spentIAP_event, true);
}

}  // namespace Purchases
