/*
 * Walks the game through its consent form, start screen, store, advertisements and popup
 * backgrounds, and takes pictures on the way. The functions that take pictures each open their own
 * GameDriver, so every walk begins with a new driver and must pass the consent form itself when it
 * wants to go further. Within a walk the order matters, since each tap relies on the screen the
 * previous step left open. The walks are handed to the album through three named groups.
 */
#include "core/ads/advertisement_manager.h"
#include "core/boot/game_hub.h"
#include "core/player/purchases.h"
#include "core/popup/background_effects.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "engine/draw/material.h"
#include "meta/shop/shop_catalog.h"
#include "playtest/driver/game_driver.h"
#include "playtest/shots/groups.h"
#include "scenes/ui/kit.h"

namespace {

void ShootStartScreens(Album& album) {
  GameDriver game(album.Options());
  album.TakeAfter(game, 0.9, "start_consent");
  game.PassConsent();
  // The splash is taken on a second launch, after consent has been given on the first.
  game.Restart();
  album.TakeSeries(game, "start_splash", 3, 0.6);
  album.TakeAfter(game, 1.4, "start_screen");

  game.TapNamed("terms");
  album.TakeAfter(game, 0.4, "start_terms");
  game.TapNamed("terms_window/main/accept");
  game.TapNamed("login");
  album.TakeAfter(game, 0.5, "start_toast");
  // These two toasts are opened directly by their text keys, because nothing in this walk makes
  // saving or loading a record fail.
  for (const char* notice : {"record_not_saved", "record_damaged"}) {
    PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf(notice));
    album.Take(game, notice);
  }

  game.TapNamed("play");
  album.TakeAfter(game, 0.5, "start_loading");
}

/// A toast stands over every popup: here the consent form's, for a page that there is no browser to open.
void ShootToastOverConsent(Album& album) {
  GameDriver game(album.Options());
  // The fault has to be set before the tap, as the tap on the link is what asks for a browser.
  game.Faults().noBrowser = true;
  game.Run(0.9);
  // The tap lands 100 to the right of the links entity's own point. If no entity has that name,
  // there is no element 0 to take and the walk stops here.
  game.Tap(Driver::ScreenPoint(*Driver::FindNamed("consent_form/main/links").at(0)) + Vec2(100, 0));
  album.TakeAfter(game, 0.5, "start_consent_toast");
}

void ShootStart(Album& album) {
  ShootStartScreens(album);
  ShootToastOverConsent(album);
}

void ShootServices(Album& album) {
  GameDriver game(album.Options());
  game.PassConsent();
  game.Run(3);
  Purchases::Buy(ShopCatalog::Shipped().gemPacks.at(1), {});
  album.TakeAfter(game, 0.4, "service_store");
  // The pending purchase is closed before the first advertisement is asked for, and WatchAd
  // likewise finishes each advertisement before the next one is shown. The last may stay open, as
  // the driver ends with the function.
  game.CancelPurchase();

  AdvertisementManager& ads = *GameHub::Instance().Ads;
  ads.ShowInterstitial({});
  album.TakeAfter(game, 1, "service_ad_interstitial");
  game.WatchAd();
  ads.ShowRewardedVideo({});
  album.TakeSeries(game, "service_ad_rewarded", 2, 3);
  game.WatchAd();
  ads.ShowAppOpenAd();
  album.TakeAfter(game, 1, "service_ad_app_open");
}

// The returned template copies the pointer `titleKey`, not its characters, so the key must outlive
// the template. The string literals passed below do.
Template PlainPopup(const char* titleKey, Vec2 size) {
  return [=](Entity& root) {
    root.Add<Popup::AnimatedPopup>();
    Entity& panel = ui::AddPopupFrame(root, {.title = ui::Localized(titleKey), .size = size}).main;
    ui::AddIcon(panel, "picture", "icons/gift", {}, 140);
  };
}

void ShootPopupBackgrounds(Album& album) {
  GameDriver game(album.Options());
  game.PassConsent();
  game.Run(3);
  auto& system = Popup::PopupSystem::Instance();
  system.popupTable[PopupType::PopupSetting] = PlainPopup("terms_title", {700, 420});
  system.popupTable[PopupType::PopupReward] = PlainPopup("coming_soon", {420, 260});
  game.OpenPopup(PopupType::PopupSetting);
  // KeepShowing leaves the first popup up. At 420 by 260 the second is smaller than the 700 by 420
  // one in both directions, so both can be seen along with the background.
  system.ShowPopup(PopupType::PopupReward, Popup::CurrentPopupBehaviour::KeepShowing);
  album.TakeAfter(game, 0.4, "background_dark");
  // No popup may remain open while the background effect is exchanged, so the next one opens with
  // the blur from the start.
  system.CloseAllPopupsImmediately();

  // The game ships with the dark effect; this is how a boot scene would choose the other.
  const auto buildBlur = [&](Entity& object) {
    auto& effect = object.Stretch().Add<PopupBlurEffect>();
    effect.image = object.AddChild("image").Stretch().Add<RawImage>();
    effect.material = Material::Make(Shader::Blur);
    // Popups opened from here on use this effect, which is why its image and material are filled
    // in first.
    system.bgEffect = effect;
  };
  Entity::Instantiate("blur", buildBlur, system.rootTransform);
  game.OpenPopup(PopupType::PopupReward);
  album.Take(game, "background_blur");
}

const ShotGroup kStart("start", &ShootStart);
const ShotGroup kServices("services", &ShootServices);
const ShotGroup kBackgrounds("popup_backgrounds", &ShootPopupBackgrounds);

}  // namespace
