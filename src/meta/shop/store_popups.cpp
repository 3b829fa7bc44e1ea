/*
 * Connects the tiles on a shelf to payment. A tile hands itself to the popup through `BuyEvent`,
 * and the popup passes its product to `TradePopup::Buy` with a callback that plays the purchase
 * out. Products must be filled in before `Start` of a tile, or `Show` of the ad removal popup,
 * because the price text is made there.
 */
#include "meta/shop/store_popups.h"

#include "core/audio/audio_manager.h"
#include "core/player/player_data.h"
#include "core/player/purchases.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/rewards/popup_reward.h"
#include "meta/shop/gem_counter.h"

namespace {

constexpr double kTileSeconds = 0.5;
constexpr double kTileInterval = 0.1;
constexpr std::size_t kLastStaggeredTile = 3;

}  // namespace

void StorePack::Start() {
  priceText->SetText(Purchases::PriceText(RewardData));
  buyButton->onClick.Add(this, [this] { BuyEvent(*this); });
}

void PopupGemStore::Start() {
  for (const Ref<BundlePack>& pack : bundlePacks) {
    pack->BuyEvent = {this, [this](const BundlePack& tapped) { BuyBundle(tapped.RewardData); }};
  }
}

void PopupGemStore::Show() {
  using namespace PopupAnimationUtility;
  ScaleIn();
  for (std::size_t i = 0; i < bundlePacks.size(); ++i) {
    Entity& tile = bundlePacks[i]->entity;
    // The first four tiles start after 0, 0.1, 0.2 and 0.3 seconds. Later ones share the 0.3, so a
    // long shelf does not take longer to appear.
    const double delay = kTileInterval * static_cast<double>(std::min(i, kLastStaggeredTile));
    AnimateScale(tile, Ease::OutBack, 0, 1, kTileSeconds, delay);
    AnimadeAlpha(*tile.Get<CanvasGroup>(), Ease::Linear, 0, 1, kTileSeconds, delay);
  }
}

void PopupGemStore::BuyBundle(const PurchaseRewardData& bundle) {
  // The bundle is captured by value, because the callback runs after payment and the reference may
  // not last that long.
  Buy(bundle, [bundle] {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    PopupReward::Present(bundle.RewardItems, {});
  });
}

void PopupGetMoreGems::Start() {
  for (const Ref<GemStorePack>& pack : gemPack) {
    pack->BuyEvent = {this, [this](const GemStorePack& tapped) { BuyGems(tapped); }};
  }
}

void PopupGetMoreGems::Show() {
  gems->ShowBalance();
  ScaleIn({}, 0.75);
}

void PopupGetMoreGems::BuyGems(Ref<const GemStorePack> pack) {
  // It opens under the finger that pressed another buy button, and a second tap was meant for that one.
  if (!canClose) return;
  Buy(pack->RewardData, [this, pack] {
    AudioManager::Play_SFX(AudioClipId::DailyBonus);
    // The gems are already in the balance at this point, so the counter climbs from the old number
    // it still shows.
    gems->CountUp({.source = pack->icon->Position()});
  });
}

void PopupRemoveAds::Show() {
  priceText->SetText(Purchases::PriceText(RewardData));
  ScaleIn();
}

void PopupRemoveAds::BuyRemoval() {
  // A purchase that fails skips this callback, and the popup stays open for another try.
  Buy(RewardData, [this] {
    AudioManager::Play_SFX(AudioClipId::Purchased);
    AcceptEvent({});
    CloseNow();
  });
}
