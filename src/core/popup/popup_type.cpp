/*
 * Ties popup types to their names through one table. `NameOf` searches it from the top and
 * `NamedPopupTypes` lists its types in table order, so a new popup type needs a row here to be
 * known to both.
 */
#include "core/popup/popup_type.h"

#include <utility>

namespace {

using enum PopupType;

// The rows follow the enum's order, so the listed values rise from 12 to 2187. `PopupSystem::Open`
// gives the text to the popup's object as its name.
constexpr std::pair<PopupType, const char*> kNames[] = {
    {PopupLiteMessage, "PopupLiteMessage"},
    {PopupGiveup, "PopupGiveup"},
    {PopupGameStart, "PopupGameStart"},
    {PopupSetting, "PopupSetting"},
    {PopupGameMessageStart, "PopupGameMessageStart"},
    {PopupLiteTutorial, "PopupLiteTutorial"},
    {PopupGameWin, "PopupGameWin"},
    {PopupRequirePlayMatch3, "PopupRequirePlayMatch3"},
    {PopupGameComplete, "PopupGameComplete"},
    {PopupGetMoreGems, "PopupGetMoreGems"},
    {PopupGemStore, "PopupGemStore"},
    {PopupPurchaseBooster, "PopupPurchaseBooster"},
    {PopupGameLose, "PopupGameLose"},
    {PopupStaminaStore, "PopupStaminaStore"},
    {PopupStarterPack, "PopupStarterPack"},
    {PopupWeeklyPack, "PopupWeeklyPack"},
    {PopupMonthlyPack, "PopupMonthlyPack"},
    {PopupPiggyBank, "PopupPiggyBank"},
    {PopupFreeGemAds, "PopupFreeGemAds"},
    {PopupDailyBonus, "PopupDailyBonus"},
    {PopupRating, "PopupRating"},
    {PopupReward, "PopupReward"},
    {PopupPiggyBankCollect, "PopupPiggyBankCollect"},
    {PopupDailyQuest, "PopupDailyQuest"},
    {PopupQuitGame, "PopupQuitGame"},
    {PopupRemoveAds, "PopupRemoveAds"},
    {PopupLanguage, "PopupLanguage"},
    {PopupSpin, "PopupSpin"},
    {PopupSelectJewel, "PopupSelectJewel"},
};

}  // namespace

const char* NameOf(PopupType type) {
  for (const auto& [known, name] : kNames) {
    if (known == type) return name;
  }
  // Reached for `None` and for a value without a row, such as 13, so the result is never null.
  return "None";
}

std::vector<PopupType> NamedPopupTypes() {
  std::vector<PopupType> types;
  for (const auto& [type, name] : kNames) types.push_back(type);
  return types;
}
