#pragma once

#include "core/prelude.h"

// The templates of the popups that a player meets between levels. Each is given a root that fills the canvas.

void BuildRewardPopup(Entity& root);
void BuildGemStorePopup(Entity& root);
void BuildMoreGemsPopup(Entity& root);
void BuildBoosterShopPopup(Entity& root);
void BuildLivesShopPopup(Entity& root);
void BuildRemoveAdsPopup(Entity& root);
void BuildStarterPackPopup(Entity& root);
void BuildWeeklyPackPopup(Entity& root);
void BuildMonthlyPackPopup(Entity& root);
void BuildPiggyBankPopup(Entity& root);
void BuildPiggyCollectPopup(Entity& root);
void BuildDailyBonusPopup(Entity& root);
void BuildFreeGemsPopup(Entity& root);
void BuildSpinPopup(Entity& root);
void BuildQuestPopup(Entity& root);
void BuildSettingsPopup(Entity& root);
void BuildLanguagePopup(Entity& root);
void BuildQuitPopup(Entity& root);
void BuildRatingPopup(Entity& root);
void BuildPlayReminderPopup(Entity& root);
void BuildJewelPopup(Entity& root);
void BuildLiteTutorialPopup(Entity& root);
