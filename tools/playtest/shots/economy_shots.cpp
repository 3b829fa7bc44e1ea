/*
 * Photographs the shops, the piggy bank, the daily gifts, the quests, the general popups and the
 * menus inside a level. Each group runs a driver of its own and fills the record through
 * SetUpRegular, so its pictures don't depend on another group. Within a group the order matters:
 * purchases, claims and direct edits of the record change what the later popups show.
 */
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "meta/general/small_popups.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "meta/quests/quest.h"
#include "meta/shop/popup_purchase_booster.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/groups.h"

namespace {

void CloseAll() { Popup::PopupSystem::Instance().CloseAllPopupsImmediately(); }

// Opens the popup and gives it 0.8 seconds to come to rest before the picture. A LevelDriver can
// be passed as well, as ShootLevelMenus does.
void TakePopup(Album& album, GameDriver& game, PopupType type, const std::string& name) {
  game.OpenPopup(type);
  album.TakeAfter(game, 0.8, name);
}

/// On a Friday late in the month, so that a player who is far enough in has every offer.
DriverOptions OfferDay(const Album& album) {
  // This is a copy, so the later date holds for the driver built from it and not for the album's
  // other groups.
  DriverOptions options = album.Options();
  options.utc += std::chrono::days(9);
  return options;
}

// The common starting point of these groups. ReachHome takes it as a callback, while
// ShootLevelMenus calls it on the record itself. Changing a number here changes the pictures of
// all six groups.
void SetUpRegular(PlayerData& record) {
  record.match3Data.level = 21;
  record.cointCount = 12480;
  record.gemCount = 135;
  record.stamina.count = 3;
  record.piggyBankData.gemCount = 45;
  record.currentDailyBonusDay = 3;
  record.freeGemAdCounter = 2;
}

void ShootShops(Album& album) {
  GameDriver game(OfferDay(album));
  game.ReachHome(SetUpRegular);
  album.TakeAfter(game, 1, "shop_home_buttons");
  TakePopup(album, game, PopupType::PopupStaminaStore, "shop_lives");
  TakePopup(album, game, PopupType::PopupRemoveAds, "shop_remove_ads");
  TakePopup(album, game, PopupType::PopupStarterPack, "shop_starter_pack");
  TakePopup(album, game, PopupType::PopupWeeklyPack, "shop_weekly_pack");
  TakePopup(album, game, PopupType::PopupMonthlyPack, "shop_monthly_pack");
  TakePopup(album, game, PopupType::PopupGetMoreGems, "shop_gems");
  // The tap only asks for the purchase. ConfirmPurchase has to answer before the bought state can
  // be photographed.
  game.TapNamed("gems_5/buy");
  game.ConfirmPurchase();
  album.TakeAfter(game, 0.5, "shop_gems_bought");

  TakePopup(album, game, PopupType::PopupGemStore, "shop_bundles");
  game.TapNamed("bundle_trunk/buy");
  game.ConfirmPurchase();
  album.TakeAfter(game, 0.8, "shop_reward");
  game.TapNamed("collect");
  album.TakeSeries(game, "shop_reward_flight", 2, 0.35);
  game.TapNamed("fan_page");
  album.TakeAfter(game, 0.9, "shop_fan_page_gift");
}

void ShootPiggyBank(Album& album) {
  GameDriver game(album.Options());
  game.ReachHome(SetUpRegular);
  TakePopup(album, game, PopupType::PopupPiggyBank, "piggy_filling");
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupPiggyBankCollect);
  album.TakeAfter(game, 0.95, "piggy_collect");
  // Comes on top of the 45 gems from SetUpRegular. The pictures of a bank still filling must be
  // taken before this line, and those of the full bank and the sale after it.
  PiggyBankUtility::OnStash(100);
  TakePopup(album, game, PopupType::PopupPiggyBankCollect, "piggy_collect_full");
  TakePopup(album, game, PopupType::PopupPiggyBank, "piggy_on_sale");
  game.TapNamed("main/close");
  album.TakeAfter(game, 0.8, "piggy_button_on_sale");
}

void ShootDailyGifts(Album& album) {
  GameDriver game(album.Options());
  game.ReachHome(SetUpRegular);
  TakePopup(album, game, PopupType::PopupDailyBonus, "daily_bonus");
  game.TapNamed("buttons/claim");
  album.TakeAfter(game, 0.8, "daily_bonus_reward");
  // The same popup is opened again because the claim has changed what it shows for the day.
  TakePopup(album, game, PopupType::PopupDailyBonus, "daily_bonus_claimed");

  TakePopup(album, game, PopupType::PopupFreeGemAds, "daily_free_gems");
  game.TapNamed("main/watch");
  game.WatchAd();
  album.TakeAfter(game, 0.4, "daily_free_gems_paid");

  TakePopup(album, game, PopupType::PopupSpin, "daily_spin");
  game.TapNamed("ready/spin");
  album.TakeAfter(game, 3, "daily_spin_turning");
  // The first picture catches the wheel 3 seconds into its turn. From there the wait is for the
  // reward popup itself, so the next picture doesn't rest on a guess at how long the wheel turns.
  game.WaitForPopup(PopupType::PopupReward, 20);
  album.Take(game, "daily_spin_reward");
  TakePopup(album, game, PopupType::PopupSpin, "daily_spin_used");
  // Moves the next spin for an ad a day ahead. The popup was photographed just before with the
  // free spin used, and opening it again shows it without the ad.
  GameDriver::Record().nextFreeSpinAdsTime = DateTimeUtility::GetUtcNow().AddDays(1).ToString();
  TakePopup(album, game, PopupType::PopupSpin, "daily_spin_no_ad");
}

void ShootQuests(Album& album) {
  GameDriver game(album.Options());
  game.ReachHome(SetUpRegular);
  TakePopup(album, game, PopupType::PopupDailyQuest, "quests_fresh");
  QuestData& today = GameDriver::Record().questData;
  // Quests 2, 5 and so on advance by 1 and the others by 100, so the list mixes quests barely
  // begun with others far along. The reference points into the live record, and the popup opened
  // next shows the changes.
  for (std::size_t i = 0; i < today.allQuest.size(); ++i) today.allQuest[i]->Advance(i % 3 == 2 ? 1 : 100);
  today.allQuest[0]->Claim();
  today.unboxProgress1 = true;
  TakePopup(album, game, PopupType::PopupDailyQuest, "quests_under_way");
  game.TapNamed("quest4/claim");
  album.TakeAfter(game, 0.6, "quests_claim");
}

void ShootGeneralPopups(Album& album) {
  DriverOptions options = album.Options();
  // Must be set before the driver is built from these options; the settings picture shows the
  // developer's version.
  options.developer = true;
  GameDriver game(options);
  game.ReachHome(SetUpRegular);
  TakePopup(album, game, PopupType::PopupQuitGame, "general_quit");
  TakePopup(album, game, PopupType::PopupRating, "general_rating");
  TakePopup(album, game, PopupType::PopupRequirePlayMatch3, "general_play_reminder");
  TakePopup(album, game, PopupType::PopupSetting, "general_settings_developer");
  game.TapNamed("main/language");
  album.TakeAfter(game, 0.5, "general_language");
  CloseAll();
  const Ref<PopupLiteTutorial> tutorial = game.OpenPopup(PopupType::PopupLiteTutorial).As<PopupLiteTutorial>();
  // One open popup is turned from page to page. Pages count from 0 and picture names from 1, so
  // page 0 becomes general_how_to_play_1.
  for (std::size_t page = 0; page < PopupLiteTutorial::kPageCount; ++page) {
    tutorial->SetData(page);
    album.TakeAfter(game, 0.1, fmt::format("general_how_to_play_{}", page + 1));
  }
}

void ShootLevelMenus(Album& album) {
  LevelDriver level(album.Options());
  // This group doesn't pass through ReachHome, so the record is filled by hand, before the level
  // starts.
  SetUpRegular(GameDriver::Record());
  level.Start(9);
  level.OpenPopup(PopupType::PopupSetting);
  level.TapNamed("dials/music");
  album.TakeAfter(level, 0.3, "menu_settings");
  TakePopup(album, level, PopupType::PopupSelectJewel, "menu_skins");
  level.TapNamed("orchard/face/card/unlock");
  album.TakeAfter(level, 0.3, "menu_skins_bought");
  // This popup gets its booster, texts and numbers from the caller after it opens, which is why
  // TakePopup doesn't fit here.
  level.OpenPopup(PopupType::PopupPurchaseBooster)
      .As<PopupPurchaseBooster>()
      ->SetData(Match3::BoosterType::Hammer, CustomLocalization::TextOf("hammer_name"),
                CustomLocalization::TextOf("hammer_guide"), 60, 3, "icons/hammer");
  album.TakeAfter(level, 0.3, "menu_booster_shop");
}

// Constants within one file are constructed from top to bottom, so the groups are enlisted in the
// order written here.
const ShotGroup kShops("shops", &ShootShops);
const ShotGroup kPiggyBank("piggy_bank", &ShootPiggyBank);
const ShotGroup kDailyGifts("daily_gifts", &ShootDailyGifts);
const ShotGroup kQuests("quests", &ShootQuests);
const ShotGroup kGeneralPopups("general_popups", &ShootGeneralPopups);
const ShotGroup kLevelMenus("level_menus", &ShootLevelMenus);

}  // namespace
