/*
 * Opens at most one popup after a level has been played. ChoosePopup goes from the certain to the
 * random: a pack whose level is exactly the player's, then the rating request, then the daily
 * bonus, and only if none of these is due a random draw. HandleStartPopups then opens the chosen
 * type after a delay.
 */
#include "decor/start_popups.h"

#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/util/service_utility.h"
#include "meta/daily/daily_rules.h"
#include "meta/offers/pack_rules.h"
#include "play/game_main.h"

namespace Decor {
namespace {

constexpr double kDelay = 1.5;
constexpr int kRatingPeriod = 20;
constexpr int kFirstRatingLevel = 6;
constexpr int kFirstDailyBonusLevel = 4;
constexpr int kFreeGemsPercent = 50;
constexpr int kAnyPackPercent = 30;

struct Pack {
  PopupType popup;
  int levelToShow;
};

std::vector<Pack> AvailablePacks() {
  using enum PopupType;
  std::vector<Pack> packs;
  if (MonthlyPackUtility::Available()) packs.push_back({PopupMonthlyPack, MonthlyPackUtility::match3LevelToShow});
  if (WeeklyPackUtility::Available()) packs.push_back({PopupWeeklyPack, WeeklyPackUtility::match3LevelToShow});
  if (StarterPackUtility::Available()) packs.push_back({PopupStarterPack, StarterPackUtility::match3LevelToShow});
  return packs;
}

PopupType ChoosePopup(const PlayerData& player) {
  using enum PopupType;
  const int level = player.match3Data.level;
  const std::vector<Pack> packs = AvailablePacks();
  // The level must match exactly. If two packs share a level, the one pushed first in
  // AvailablePacks wins.
  if (const auto due = std::ranges::find(packs, level, &Pack::levelToShow); due != packs.end()) return due->popup;
  // True on levels 6, 26, 46 and so on, until the player has rated.
  if (!player.appRated && level % kRatingPeriod == kFirstRatingLevel) return PopupRating;
  if (DailyBonusUtility::Available() && level >= kFirstDailyBonusLevel) return PopupDailyBonus;

  const int chance = Random::Range(0, 100);
  // Draws 0 to 49 offer free gems, or nothing when offline; 50 to 79 offer a random pack if there
  // is one; higher draws open nothing.
  if (chance < kFreeGemsPercent) return ServiceUtility::InternetAvailable() ? PopupFreeGemAds : None;
  if (chance >= kFreeGemsPercent + kAnyPackPercent || packs.empty()) return None;
  return packs[Random::Range(0, static_cast<int>(packs.size()))].popup;
}

}  // namespace

void HandleStartPopups() {
  if (!GameMain::played) return;
  const PopupType type = ChoosePopup(*PlayerData::current);
  if (type == PopupType::None) return;

  Popup::PopupOpenBuilder builder = Popup::PopupSystem::GetOpenBuilder();
  builder.SetType(type).SetCurrentPopupBehaviour(Popup::CurrentPopupBehaviour::HideTemporary).SetDelayTime(kDelay);
  if (type == PopupType::PopupRating || type == PopupType::PopupDailyBonus) builder.SetBackBlockerEvent({});
  builder.Open();
}

}  // namespace Decor
