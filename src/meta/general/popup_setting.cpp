/*
 * Runs the settings popup: two audio switches, links to other popups and pages, and a command line
 * for developers. The stored keys hold the state of the switches; a toggle flips its key, passes
 * the new state to the audio and then draws both switches from the store. OnEnable picks the one
 * exit button that suits the scene, and the opening animation relies on that choice.
 */
#include "meta/general/popup_setting.h"

#include <charconv>

#include "core/audio/audio_manager.h"
#include "core/base/global_events.h"
#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "core/util/service_utility.h"
#include "core/util/utils.h"
#include "engine/app/key_value_store.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

using namespace AudioSettingInterface;

namespace {

constexpr int kHighestCheatLevel = 800;

// A key that was never stored counts as on, so music and sound start enabled.
bool IsOn(const char* key) { return KeyValueStore::GetInt(key, 1) == 1; }

// Stores the opposite state and returns the new one, read back from the store.
bool Flip(const char* key) {
  KeyValueStore::SetInt(key, IsOn(key) ? 0 : 1);
  return IsOn(key);
}

// The whole text has to be a number: "12a" gives 0. A number too large for an int gives 0 as well,
// because from_chars then leaves the value untouched.
int NumberOrZero(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return end == text.data() + text.size() ? number : 0;
}

}  // namespace

void PopupSetting::OnEnable() {
  const bool inLevel = Scenes::ActiveName() == LoadSceneUtility::Match3SceneName;
  replayButton->SetActive(inLevel);
  quitButton->SetActive(!inLevel);
  ShowSwitches();
}

void PopupSetting::Show() {
  const auto popIn = [](Entity& button, double delay) {
    return PopupAnimationUtility::AnimateScale(button, Ease::OutBack, 0.4, 1, 0.2, delay);
  };
  // Closing stays blocked until the last button has popped in; its completion callback is the one
  // place here that lifts the block.
  canClose = false;
  PopupAnimationUtility::AnimateScale(*scaledPart, Ease::OutBack, 0.25, 1, 0.25);
  popIn(*music.button, 0.1);
  popIn(*sfx.button, 0.15);
  popIn(replayButton->ActiveSelf() ? *replayButton : *quitButton, 0.2).OnComplete(this, [this] { canClose = true; });
}

void PopupSetting::ShowSwitches() const {
  const auto show = [](const Switch& shown, bool on) {
    shown.icon->sprite = on ? shown.enabledSprite : shown.disabledSprite;
    // Without a material of its own the face returns to its normal look.
    shown.face->material = on ? nullptr : shown.disabledLook;
  };
  show(music, IsOn(kMusicKey));
  show(sfx, IsOn(kSfxKey));
}

void PopupSetting::ToggleMusic() {
  SetMusicEnabled(Flip(kMusicKey));
  ShowSwitches();
}

void PopupSetting::ToggleSFX() {
  SetSFXEnabled(Flip(kSfxKey));
  ShowSwitches();
}

void PopupSetting::Replay() { Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupGiveup); }

void PopupSetting::LanguageButtonPress() {
  Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupLanguage, Popup::CurrentPopupBehaviour::KeepShowing);
}

void PopupSetting::ContactButtonPress() { ServiceUtility::OpenPage(ServiceUtility::WebPage::Contact); }

void PopupSetting::AboutButtonPress() { ServiceUtility::OpenPage(ServiceUtility::WebPage::About); }

// Needs exactly one underscore with something after it: "gem_-20" splits into "gem" and -20, while
// "coin_" and "coin_5_0" are dropped.
void PopupSetting::ApplyCheating(std::string_view command) {
  const std::size_t mark = command.find('_');
  if (mark == std::string_view::npos || mark != command.rfind('_') || mark + 1 == command.size()) return;
  const std::string_view what = command.substr(0, mark);
  const int number = NumberOrZero(command.substr(mark + 1));
  PlayerData& player = *PlayerData::current;
  if (what == "coin") {
    player.AddCoin(number);
    // The balance is changed directly, so the displays have to be told the new total.
    GlobalEvents().NotifyEvent(GlobalEventId::CoinChange, player.cointCount);
  } else if (what == "gem") {
    player.gemCount = Utils::SaturatingAdd(player.gemCount, number);  // Not `AddGem`, which quests would count.
    GlobalEvents().NotifyEvent(GlobalEventId::GemChange, player.gemCount);
  } else if (what == "level") {
    // "level_900" ends up at 800. The level has to be set before the build, which works on the
    // current one.
    player.match3Data.level = std::clamp(number, 0, kHighestCheatLevel);
    GameHub::BuildCurrentLevel();
  }
}
