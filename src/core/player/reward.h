#pragma once

#include <string>
#include <vector>

enum class RewardType {
  CurrencyCoin,
  CurrencyGem,
  CurrencyStamina,
  CurrencyStaminaInf,  ///< Its amount is seconds of unlimited lives.
  StartBoosterMove,
  StartBoosterRocket,
  StartBoosterBomb,
  IngameBoosterHammer,
  IngameBoosterVRocket,
  IngameBoosterHRocket,
  IngameBoosterCandyPack,
  IngameBoosterShuffle,
};

struct PurchaseRewardItem {
  bool operator==(const PurchaseRewardItem&) const = default;

  RewardType Type = RewardType::CurrencyCoin;
  int Amount = 0;
};

/// A bundle that the store sells.
struct PurchaseRewardData {
  std::string Name;  ///< The key of the text that names it on the store's sheet.
  std::string ProductId;
  double PriceUSD = 0;
  bool DisableAds = false;
  std::vector<PurchaseRewardItem> RewardItems;
};
