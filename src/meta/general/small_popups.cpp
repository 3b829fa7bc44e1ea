#include "meta/general/small_popups.h"

#include "core/player/player_data.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "core/text/localization_text.h"
#include "core/util/service_utility.h"

void PopupLanguage::SelectLanguage(LanguageType language) {
  CloseNow();
  // Switching to a language that the table lacks would leave the game without any texts.
  if (CustomLocalization::Get("language_title", language)) CustomLocalization::SetLanguage(language);
}

void PopupQuitGame::Close(bool forceDestroying) {
  PreAnimateHideEvent();
  TerminateInternal(forceDestroying);
}

void PopupRating::Rate5Stars() {
  PlayerData::current->appRated = true;
  // The store page is the answer to five stars; without one, the player is thanked rather than left unanswered.
  if (ServiceUtility::HasAddress(ServiceUtility::WebPage::StorePage)) {
    ServiceUtility::OpenPage(ServiceUtility::WebPage::StorePage);
  } else {
    PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("rating_thanks"));
  }
  CloseNow();
}

void PopupRequireChallenge::GetMoreChallenges() { Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupGameStart); }

void PopupLiteTutorial::SetData(std::size_t tutorialIndex) {
  for (std::size_t page = 0; page < kPageCount; ++page) ObjTutorailGroups[page]->SetActive(page == tutorialIndex);
  TextTutorialDesc->ApplyTextWithKey(fmt::format("how_to_play_{}", tutorialIndex + 1));
}

void PopupLiteTutorial::Close(bool forceDestroying) {
  AcceptEvent({});
  TerminateInternal(forceDestroying);
}
