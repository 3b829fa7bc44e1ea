/*
 * Maps each popup type to the function that lays it out. The functions are stored and not called,
 * so building the table creates no popup. Every call returns a fresh map by value, which belongs
 * to the caller. The level builders and those for use between levels are declared in separate
 * headers and come together here.
 */
#include "scenes/popups/popup_templates.h"

#include "scenes/popups/level/level_popups.h"
#include "scenes/popups/meta_popups.h"

std::map<PopupType, Template> PopupTemplates() {
  // Filled by assignment, so a type that is entered twice keeps its last builder without any
  // warning, and a type that is left out has no entry. A new popup needs its line here.
  std::map<PopupType, Template> templates;

  // Around a level.
  templates[PopupType::PopupGameStart] = BuildGameStartPopup;
  templates[PopupType::PopupGameMessageStart] = BuildGoalBanner;
  templates[PopupType::PopupGameLose] = BuildOutOfMovesPopup;
  templates[PopupType::PopupGiveup] = BuildGiveUpPopup;
  templates[PopupType::PopupGameComplete] = BuildLevelCompletePopup;
  templates[PopupType::PopupGameWin] = BuildWinPopup;

  // Shops, offers and daily features.
  templates[PopupType::PopupReward] = BuildRewardPopup;
  templates[PopupType::PopupGemStore] = BuildGemStorePopup;
  templates[PopupType::PopupGetMoreGems] = BuildMoreGemsPopup;
  templates[PopupType::PopupPurchaseBooster] = BuildBoosterShopPopup;
  // Types and builders do not always share a name, as here, so look a builder up through this
  // table.
  templates[PopupType::PopupStaminaStore] = BuildLivesShopPopup;
  templates[PopupType::PopupRemoveAds] = BuildRemoveAdsPopup;
  templates[PopupType::PopupStarterPack] = BuildStarterPackPopup;
  templates[PopupType::PopupWeeklyPack] = BuildWeeklyPackPopup;
  templates[PopupType::PopupMonthlyPack] = BuildMonthlyPackPopup;
  templates[PopupType::PopupPiggyBank] = BuildPiggyBankPopup;
  templates[PopupType::PopupPiggyBankCollect] = BuildPiggyCollectPopup;
  templates[PopupType::PopupDailyBonus] = BuildDailyBonusPopup;
  templates[PopupType::PopupFreeGemAds] = BuildFreeGemsPopup;
  templates[PopupType::PopupSpin] = BuildSpinPopup;
  templates[PopupType::PopupDailyQuest] = BuildQuestPopup;

  // Settings and other general popups.
  templates[PopupType::PopupSetting] = BuildSettingsPopup;
  templates[PopupType::PopupLanguage] = BuildLanguagePopup;
  templates[PopupType::PopupQuitGame] = BuildQuitPopup;
  templates[PopupType::PopupRating] = BuildRatingPopup;
  templates[PopupType::PopupRequirePlayMatch3] = BuildPlayReminderPopup;
  templates[PopupType::PopupSelectJewel] = BuildJewelPopup;
  templates[PopupType::PopupLiteTutorial] = BuildLiteTutorialPopup;

  return templates;
}
