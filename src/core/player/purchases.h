#pragma once

#include <optional>
#include <string>

#include "core/player/reward.h"
#include "core/prelude.h"

/// Sells bundles through the store, which lists each under its `ProductId`.
namespace Purchases {

/// The price as the store writes it, such as "$4.99"; nothing while the store does not know the product.
std::optional<std::string> LocalizedPrice(const PurchaseRewardData& bundle);
/// That, or else "$" and the bundle's own price.
std::string PriceText(const PurchaseRewardData& bundle);

/// Shows the store's sheet. `onBought` runs once the player has confirmed, and grants the bundle itself; the record
/// is written after it. Otherwise `onNotBought` runs. Neither runs for a second request while the sheet is up.
void Buy(const PurchaseRewardData& bundle, Action<> onBought, Action<> onNotBought = {});

/// Adds a price to the player's spending total. True when that first reaches the milestone of five dollars.
bool RecordSpending(double priceUsd);

}  // namespace Purchases
