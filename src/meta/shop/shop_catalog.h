#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/player/reward.h"

/// A bundle with what a shop needs to show it.
struct ShopProduct : PurchaseRewardData {
  std::string picture;
  std::string badge;  ///< The key of a few words that single it out; may be empty.
  double discountPercent = 0;
};

struct JewelSkin {
  std::string id;
  std::string name;  ///< A text key.
  int gemCost = 0;
};

/// Everything that is for sale, from "data/shop.json".
struct ShopCatalog {
  static const ShopCatalog& Shipped();
  /// Throws with the product and the reason when the text is not a catalogue.
  static ShopCatalog Parse(std::string_view text);

  std::vector<ShopProduct> bundles;
  std::vector<ShopProduct> gemPacks;
  std::vector<ShopProduct> piggyBanks;  ///< One for each level of the bank.
  ShopProduct starterPack;
  ShopProduct weeklyPack;
  ShopProduct monthlyPack;
  ShopProduct removeAds;
  ShopProduct outOfMoves;  ///< Sold with the extra moves of a lost level.
  std::vector<JewelSkin> jewelSkins;

  /// The product sold under a store id; null when none is.
  const ShopProduct* Find(std::string_view productId) const;
};
