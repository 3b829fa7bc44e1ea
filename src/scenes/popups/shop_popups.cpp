/*
 * Builds the popups that sell things: bundles, gems, boosters, lives and the removal of ads.
 * Bundles and gem packs come from the shop catalog and share one kind of tile, which a second
 * function then dresses with its contents. The other popups are laid out one by one. In each case
 * the popup or pack component receives references to the texts, pictures or buttons it works with
 * later, such as prices.
 */
#include "core/util/utils.h"
#include "meta/shop/gem_counter.h"
#include "meta/shop/popup_purchase_booster.h"
#include "meta/shop/popup_stamina_store.h"
#include "meta/shop/shop_catalog.h"
#include "meta/shop/store_popups.h"
#include "scenes/popups/meta_popups.h"
#include "scenes/popups/popup_parts.h"
#include "scenes/popups/prize_pictures.h"

namespace {

constexpr std::array kBundleCards{"ui/card", "ui/card_green", "ui/card_blue", "ui/card_purple", "ui/card_gold"};

/// A card named after its product, with the price button at its foot and any badge on its top edge.
StorePack& AddTile(Entity& shelf, const ShopProduct& product, const Placement& placement, Sprite look) {
  Entity& card = ui::AddCard(shelf, product.ProductId, placement, look).entity;
  card.Add<CanvasGroup>();
  auto& pack = card.Add<StorePack>();
  // The product is stored with the pack, so the component knows what its button sells. The button
  // gets no tap handler here; it is only handed to the pack.
  pack.RewardData = product;
  const ui::ButtonParts buy = AddPriceButton(card, {.at = {0, 36}, .size = {138, 48}, .anchor = anchor::kBottom});
  pack.buyButton = buy.button;
  // A real-money price is the button's label, whereas a price in gems is found in its `price`
  // part.
  pack.priceText = buy.label;
  // The badge is a localization key, and a product with an empty one gets no badge.
  if (!product.badge.empty()) {
    ui::AddBadge(card, "badge", {.at = {0, -1}, .size = {136, 28}, .anchor = anchor::kTop},
                 ui::Localized(product.badge));
  }
  return pack;
}

void DressBundle(StorePack& pack, const ShopProduct& bundle) {
  Entity& card = pack.entity;
  ui::AddText(card, "name", ui::Localized(bundle.Name), ui::BodyStyle(17), {{0, 154}, {148, 44}});
  pack.icon = ui::AddIcon(card, "picture", bundle.picture, {0, 92}, 92).entity;
  // Fills the space between the picture, whose lower edge is at 92 - 46 = 46, and the price
  // button. The inset reaches from 46 down to -130; on a card 388 high the button starts at -134.
  ui::AddInset(card, "inset", {{0, -42}, {150, 176}});
  AddPrizes(card, bundle.RewardItems, {.at = {0, -37}, .size = 40, .step = {78, 55}, .columns = 2});
}

void DressGemPack(StorePack& pack, const ShopProduct& gems) {
  Entity& card = pack.entity;
  ui::AddGlow(card, {0, 26}, 130, kWhite);
  pack.icon = ui::AddIcon(card, "picture", gems.picture, {0, 32}, 100).entity;
  // Shows the first reward only. A gem pack without rewards makes at() throw.
  ui::AddText(card, "amount", Utils::GetCurrencyNumberString(gems.RewardItems.at(0).Amount),
              ui::OutlinedStyle(26, ui::InkOf(ui::Tone::Purple)), {{0, -12}, {160, 36}});
}

}  // namespace

void BuildGemStorePopup(Entity& root) {
  auto& popup = root.Add<PopupGemStore>();
  Entity& main = AddFrame(popup, {.title = ui::Localized("shop_title"), .size = {900, 480}, .at = {0, -16}}).main;
  const std::vector<ShopProduct>& bundles = ShopCatalog::Shipped().bundles;
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    // With as many columns as bundles, they all stand in one row. An empty catalog never gets
    // here, so the number of columns is at least 1. Five cards would take 4 * 170 + 164 = 844 of
    // the frame's 900.
    const Vec2 at = GridCell(i, bundles.size(), bundles.size(), {170, 0}) + Vec2{0, -20};
    // The looks repeat when there are more bundles than cards: the sixth, with i = 5, gets the
    // first look again.
    StorePack& pack = AddTile(main, bundles[i], {at, {164, 388}}, kBundleCards.at(i % kBundleCards.size()));
    DressBundle(pack, bundles[i]);
    popup.bundlePacks.emplace_back(pack);
  }
}

void BuildMoreGemsPopup(Entity& root) {
  auto& popup = root.Add<PopupGetMoreGems>();
  Entity& main =
      AddFrame(
          popup,
          {.title = ui::Localized("more_gems_title"), .size = {660, 480}, .at = {0, -16}, .tone = ui::Tone::Purple})
          .main;
  const std::vector<ShopProduct>& packs = ShopCatalog::Shipped().gemPacks;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // Tiles of 188 by 184 on steps of 200 leave gaps of 12 across and 16 down.
    const Vec2 at = GridCell(i, packs.size(), 3, {200, 200}) + Vec2{0, -20};
    StorePack& pack = AddTile(main, packs[i], {at, {188, 184}}, "ui/card_purple");
    DressGemPack(pack, packs[i]);
    popup.gemPack.emplace_back(pack);
  }
  popup.gems = AddGemCounter(root);
}

void BuildBoosterShopPopup(Entity& root) {
  auto& popup = root.Add<PopupPurchaseBooster>();
  // The whole frame is kept, not just its main area, because the popup also needs the title: it
  // starts empty and depends on the booster.
  const ui::PopupFrame frame = AddFrame(popup, {.title = "", .size = {500, 420}, .tone = ui::Tone::Blue});
  popup.main = frame.main;
  popup.titleText = frame.title;
  // The hammer here and the price of 100 below are only what the popup starts with. Picture,
  // amount, description and cost are all handed to the component so that it can change them.
  popup.boosterImage = AddShowpiece(frame.main, "icons/hammer", {0, 72}, 124);
  popup.amountText = ui::AddText(frame.main, "amount", "", ui::NumberStyle(42), {{78, 24}, {100, 56}});
  popup.descText = ui::AddText(frame.main, "description", "", ui::BodyStyle(), {{0, -62}, {360, 84}});
  const ui::ButtonParts buy = AddGemButton(frame.main, "buy", {{0, -146}, {260, 64}}, 100, ui::Localized("shop_buy"));
  popup.costText = buy.price;
  ui::OnTap(buy.button, popup, &PopupPurchaseBooster::Buy);
  popup.gem = AddGemCounter(root);
}

void BuildLivesShopPopup(Entity& root) {
  auto& popup = root.Add<PopupStaminaStore>();
  Entity& main = AddFrame(popup, {.title = ui::Localized("lives_title"), .size = {600, 420}}).main;
  Image& hearts = AddShowpiece(main, "icons/hearts", {0, 70}, 160);
  // A child of the hearts picture, so the count stays on it wherever the picture goes.
  popup.staminaCountText = ui::AddText(hearts.entity, "count", "", ui::TitleStyle(48), {{0, 6}, {80, 64}});
  ui::AddText(main, "caption", ui::Localized("lives_next"), ui::LabelStyle(22), {{0, -30}, {480, 30}});
  popup.staminaTimeText = ui::AddTimer(main, "timer", {{4, -70}, {150, 36}}).text;
  popup.adButton =
      ui::OnTap(AddAdButton(main, "watch", {{-134, -144}, {252, 64}}, ui::Localized("lives_one_more")).button, popup,
                &PopupStaminaStore::ReceiveLife);
  // The price shown is the popup's own constant, so it need not be kept in step by hand.
  const ui::ButtonParts refill = AddGemButton(main, "refill", {{134, -144}, {252, 64}}, PopupStaminaStore::kRefillCost,
                                              ui::Localized("lives_refill"));
  popup.refillButton = ui::OnTap(refill.button, popup, &PopupStaminaStore::Refill);
  AddGemCounter(root);
}

void BuildRemoveAdsPopup(Entity& root) {
  auto& popup = root.Add<PopupRemoveAds>();
  const ShopProduct& product = ShopCatalog::Shipped().removeAds;
  popup.RewardData = product;
  Entity& main = AddFrame(popup, {.title = ui::Localized(product.Name), .size = {540, 440}}).main;
  AddShowpiece(main, product.picture, {0, 86}, 150);
  ui::AddText(main, "promise", ui::Localized("no_ads_body"), ui::BodyStyle(), {{0, -36}, {460, 60}});
  ui::AddText(main, "note", ui::Localized("no_ads_note"), ui::CaptionStyle(17), {{0, -88}, {470, 26}});
  const ui::ButtonParts buy = AddPriceButton(main, {{0, -154}, {220, 64}});
  popup.priceText = buy.label;
  // There is no pack component for this single product, so the tap goes straight to the popup.
  ui::OnTap(buy.button, popup, &PopupRemoveAds::BuyRemoval);
}
