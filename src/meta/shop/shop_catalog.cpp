/*
 * Turns the shop's JSON text into products and skins, and finds a product by its store id. `Parse`
 * passes each product entry through `ReadProduct` and `ReadProductFields`, and a broken rule
 * throws, so no half-read catalogue is handed out. `Shipped` keeps one catalogue for the whole
 * run, which makes the pointers that `Find` gives from it lasting.
 */
#include "meta/shop/shop_catalog.h"

#include <algorithm>

#include "meta/content_file.h"
#include "meta/piggy/piggy_bank_utility.h"

namespace {

using Json = nlohmann::ordered_json;

// These words are the keys that an "items" object uses. A new kind of reward needs a row here
// before the data can name it.
RewardType RewardNamed(const std::string& word) {
  using enum RewardType;
  return ValueNamed<RewardType>(word, {{"coins", CurrencyCoin},
                                       {"gems", CurrencyGem},
                                       {"lives", CurrencyStamina},
                                       {"unlimitedSeconds", CurrencyStaminaInf},
                                       {"startMoves", StartBoosterMove},
                                       {"startRocket", StartBoosterRocket},
                                       {"startBomb", StartBoosterBomb},
                                       {"hammer", IngameBoosterHammer},
                                       {"rocketV", IngameBoosterVRocket},
                                       {"rocketH", IngameBoosterHRocket},
                                       {"bomb", IngameBoosterCandyPack},
                                       {"shuffle", IngameBoosterShuffle}});
}

ShopProduct ReadProductFields(const Json& entry) {
  ShopProduct product;
  // `at` throws when a key is absent, so id, name and price are required. The fields read with
  // `value` are optional and fall back to the default given.
  product.ProductId = entry.at("id");
  product.Name = entry.at("name");
  product.PriceUSD = entry.at("price");
  product.DisableAds = entry.value("removesAds", false);
  product.picture = entry.value("picture", "");
  product.badge = entry.value("badge", "");
  product.discountPercent = entry.value("discountPercent", 0.0);
  if (product.PriceUSD <= 0) throw std::runtime_error("the price must be above 0");
  // Zero means no discount and is allowed: 0 and 99.5 pass, -1 and 100 throw.
  if (product.discountPercent < 0 || product.discountPercent >= 100) {
    throw std::runtime_error("the discount must be from 0 to under 100");
  }
  // Without "items" the list stays empty, which is valid for a product that only removes ads. The
  // ordered JSON type keeps the rewards in the order of the file.
  const Json items = entry.value("items", Json::object());
  for (auto item = items.begin(); item != items.end(); ++item) {
    product.RewardItems.push_back({RewardNamed(item.key()), item.value()});
    if (product.RewardItems.back().Amount <= 0) throw std::runtime_error("every amount must be above 0");
  }
  return product;
}

ShopProduct ReadProduct(const Json& entry) { return ReadEntry(entry, "id", ReadProductFields); }

std::vector<ShopProduct> ReadProducts(const Json& list) {
  std::vector<ShopProduct> products;
  for (const Json& entry : list) products.push_back(ReadProduct(entry));
  return products;
}

}  // namespace

const ShopCatalog& ShopCatalog::Shipped() {
  // The file is read on the first call. If that throws, the static stays uninitialised and the
  // next call reads again.
  static const ShopCatalog catalog = ReadContentFile("data/shop.json", Parse);
  return catalog;
}

ShopCatalog ShopCatalog::Parse(std::string_view text) {
  const Json root = Json::parse(text);
  ShopCatalog catalog{
      .bundles = ReadProducts(root.at("bundles")),
      .gemPacks = ReadProducts(root.at("gemPacks")),
      .piggyBanks = ReadProducts(root.at("piggyBanks")),
      .starterPack = ReadProduct(root.at("starterPack")),
      .weeklyPack = ReadProduct(root.at("weeklyPack")),
      .monthlyPack = ReadProduct(root.at("monthlyPack")),
      .removeAds = ReadProduct(root.at("removeAds")),
      .outOfMoves = ReadProduct(root.at("outOfMoves")),
  };
  // A list that is too short or too long is refused here, before anything can look up a product by
  // bank level.
  if (catalog.piggyBanks.size() != PiggyBankUtility::kLevelCount) {
    throw std::runtime_error("piggyBanks must have one product for each of the bank's five levels");
  }
  for (const Json& skin : root.at("jewelSkins")) {
    catalog.jewelSkins.push_back({skin.at("id"), skin.at("name"), skin.at("gems")});
  }
  return catalog;
}

// The pointer leads into this catalogue, so it holds only while the catalogue lives and its lists
// are not changed. If two products shared an id, the first in the search order below would win.
const ShopProduct* ShopCatalog::Find(std::string_view productId) const {
  for (const auto* shelf : {&bundles, &gemPacks, &piggyBanks}) {
    const auto product = std::ranges::find(*shelf, productId, &ShopProduct::ProductId);
    if (product != shelf->end()) return &*product;
  }
  for (const ShopProduct* product : {&starterPack, &weeklyPack, &monthlyPack, &removeAds, &outOfMoves}) {
    if (product->ProductId == productId) return product;
  }
  return nullptr;
}
