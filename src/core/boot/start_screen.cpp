/*
 * Runs the start screen: its buttons, the terms window, the links in its text and a timed way on
 * to the home scene. GameStartController and Loader both load that scene, but only the
 * controller's Play also calls InitGame. Each keeps its own guard against loading twice.
 */
#include "core/boot/start_screen.h"

#include "core/audio/audio_manager.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "core/util/service_utility.h"
#include "engine/app/key_value_store.h"
#include "engine/ui/text.h"

using ServiceUtility::WebPage;

namespace {

constexpr int kHackAmount = 99999;
constexpr const char* kTermsKey = "is_terms_accepted";

Action<PopupType> PopupSound(AudioClipId sound) {
  using enum PopupType;
  static constexpr std::array kWithOwnSounds{PopupGameMessageStart, PopupLiteTutorial, PopupGameWin,
                                             PopupGameComplete,     PopupGameLose,     PopupReward,
                                             PopupPiggyBankCollect};
  // The sound is captured by value because the handler runs after this call has returned; the list
  // is static and needs no capture. PopupGameWin, for example, is listed, so this handler plays
  // nothing for it.
  return {kNoOwner, [sound](PopupType type) {
            if (std::ranges::count(kWithOwnSounds, type) == 0) AudioManager::Play_SFX(sound);
          }};
}

}  // namespace

void GameStartController::Start() {
  Popup::PopupSystem::Instance().PlaySFXOnShowEvent.Add(PopupSound(AudioClipId::PopupOpen));
  Popup::PopupSystem::Instance().PlaySFXOnCloseEvent.Add(PopupSound(AudioClipId::PopupClose));
  AudioSettingInterface::ApplyStoredSwitches();
  AudioManager::Instance()->PlayMusic(AudioClipId::DecorMusic);
}

void GameStartController::Play() {
  // The old value comes back: a first press reads false and goes on, a second reads true and
  // stops.
  if (std::exchange(hasPlayed, true)) return;
  LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName);
  GameHub::Instance().InitGame();
}

void GameStartController::OpenPolicy() { ServiceUtility::OpenPage(WebPage::Help); }

void GameStartController::LoginFb() { PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("coming_soon")); }

void GameStartController::HackCoin() {
  PlayerData::current->AddCoin(kHackAmount);
  Log::Info("HACK. Added Coins: {}", kHackAmount);
}

void GameStartController::HackGem() {
  PlayerData::current->AddGem(kHackAmount);
  Log::Info("HACK. Added Gems: {}", kHackAmount);
}

void TermsWindow::Start() { isAccepted = KeyValueStore::GetInt(kTermsKey) == 1; }

void TermsWindow::AcceptButtonClick() {
  KeyValueStore::SetInt(kTermsKey, 1);
  window->SetActive(false);
}

void LinkOpener::OnPointerClick(const PointerEvent& event) {
  const std::string link = entity.Get<Text>()->LinkAt(event.WorldPosition());
  // A tap that finds neither id opens nothing.
  if (link == "terms_link") ServiceUtility::OpenPage(WebPage::TermsOfUse);
  if (link == "privacy_link") ServiceUtility::OpenPage(WebPage::PrivacyPolicy);
}

void Loader::Update() {
  timeJump -= Time::Delta();
  // At 4 seconds left the sum is -1, clamped to 0. The bar starts to fill at 2, is half full at 1
  // and full at 0.
  if (slider) slider->fillAmount = Clamp01(1 - 0.5 * timeJump);
  if (timeJump > 0) return;
  // Otherwise the next frame's Update would find the time still run out and load the scene again.
  SetEnabled(false);
  LoadSceneUtility::LoadScene(LoadSceneUtility::HomeDesignSceneName);
}
