/*
 * Boots the game on the driver's engine and leads it to where a run wants to be: past the consent
 * form, into the home scene or onto a popup. Waiting is done in game time through RunUntil and
 * TapNamed, so a wait that fails ends after a set number of frames. The chosen language is applied
 * again after each boot, after play is pressed and after InitGame.
 */
#include "playtest/driver/game_driver.h"

#include <fstream>
#include <stdexcept>

#include "core/boot/game_hub.h"
#include "core/boot/load_scene_utility.h"
#include "core/popup/popup_lite_message.h"
#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "engine/app/files.h"
#include "engine/ui/text.h"
#include "scenes/game.h"
#include "services/local/local_services.h"

namespace {

/// More than the longest chain of service answers, each of which takes one.
constexpr int kServiceFrames = 8;

// Counts lines, not occurrences. The closing quote in the pattern keeps "level" from matching
// "level_up". A file that cannot be opened gives 0.
int CountEvents(const std::filesystem::path& file, std::string_view name) {
  const std::string field = fmt::format(R"("name":"{}")", name);
  std::ifstream lines(file);
  int count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(field) == std::string::npos ? 0 : 1;
  return count;
}

}  // namespace

// The base gets a copy of the options, so the language can still be read from them afterwards.
GameDriver::GameDriver(DriverOptions options) : Driver(options), language(options.language) { Boot(); }

void GameDriver::Boot() {
  StartGame();
  Step();
  ApplyLanguage();
}

void GameDriver::ApplyLanguage() const {
  // An empty language leaves the game's own choice alone. Names are compared without regard to
  // case, and an unknown one throws.
  if (language.empty()) return;
  for (const LanguageColumn& column : kLanguageColumns) {
    if (Utils::LowerCase(column.name) == Utils::LowerCase(language))
      return CustomLocalization::SetLanguage(column.language);
  }
  throw std::invalid_argument(fmt::format("the game has no language \"{}\"", language));
}

void GameDriver::Restart(Ending ending) {
  // Copied before the restart and put back before Boot, so the game starts under the same faults
  // as before.
  const services::local::Faults faults = Faults();
  RestartEngine(ending);
  Faults() = faults;
  Boot();
}

void GameDriver::PassConsent(bool allow) {
  Step(kServiceFrames);
  // When no form has appeared after those frames, nothing is done.
  if (!FindNamed("consent_form").empty()) AnswerSheet(allow ? "consent_form/main/accept" : "consent_form/main/refuse");
}

void GameDriver::ReachHome(const RecordSetUp& setUp) {
  // Raises the room's visit count to at least 1 so that this is not a first visit. `setUp` runs
  // later, so it can still change the count.
  int& visits = Record().homeDesignData.GetCurrentUnlockedRoomData()->enterTimeCount;
  visits = std::max(visits, 1);
  ReachHomeForTheFirstTime(setUp);
}

void GameDriver::ReachHomeForTheFirstTime(const RecordSetUp& setUp) {
  if (setUp) setUp(Record());
  PassConsent();
  const bool pressed = TapNamed("pulse/play");
  ApplyLanguage();
  // When the play button was never pressed, the wait for the scene is skipped.
  if (!pressed || !WaitForScene(LoadSceneUtility::HomeDesignSceneName)) {
    throw std::runtime_error("the home scene was not reached");
  }
}

void GameDriver::InitGame() {
  Resources::Folder();  // names a missing assets folder, before the tables that could not be read fail one by one
  GameHub::Instance().InitGame();
  ApplyLanguage();
}

bool GameDriver::WaitForScene(const std::string& name, double seconds) {
  // The name alone is not enough, as loading may still be going on under it.
  return RunUntil([&] { return Scenes::ActiveName() == name && !LoadSceneUtility::IsLoading(); }, seconds);
}

// Reads what was saved to disk, not the record in memory; a missing file is parsed as empty text.
PlayerData GameDriver::StoredRecord() { return PlayerData::FromJson(ReadFile(PlayerData::GetFilePath()).value_or("")); }

Ref<Popup::PopupBase> GameDriver::TopPopup() { return Popup::PopupSystem::Instance().Top(); }

PopupType GameDriver::TopPopupType() { return TopPopup() ? TopPopup()->type : PopupType::None; }

bool GameDriver::WaitForPopup(PopupType type, double seconds) {
  if (!RunUntil([&] { return TopPopupType() == type && TopPopup()->entity.ActiveSelf(); }, seconds)) return false;
  // Some popups never become closable, so this wait is allowed to run out.
  RunUntil([&] { return TopPopupType() != type || TopPopup()->CanClose(); }, 0.6);
  return true;
}

Ref<Popup::PopupBase> GameDriver::OpenPopup(PopupType type) {
  const Ref<Popup::PopupBase> popup = Popup::PopupSystem::Instance().ShowPopup(type);
  // The outcome of the wait is not passed on: the popup is returned even when it did not come to
  // the top in time.
  WaitForPopup(type);
  return popup;
}

std::string GameDriver::ToastText() {
  const Ref<PopupLiteMessage> toast = PopupUtility::GetPopupLiteMessage();
  // A hidden toast gives empty text, so an old message is not taken for a new one.
  return toast->entity.ActiveInHierarchy() ? toast->messageText->GetText() : "";
}

bool GameDriver::WatchAd() { return AnswerSheet("house_ad/poster/continue"); }

bool GameDriver::CloseAdEarly() { return AnswerSheet("house_ad/close"); }

bool GameDriver::AnswerSheet(std::string_view button) {
  if (!TapNamed(button)) return false;
  // Gives the game a quarter of a second to act on the answer before the caller looks at the
  // result.
  Run(0.25);
  return true;
}

int GameDriver::EventCount(std::string_view name) const {
  return CountEvents(DataFolder() / services::local::kEventAnalyticsFile, name);
}

int GameDriver::DesignEventCount(std::string_view name) const {
  return CountEvents(DataFolder() / services::local::kDesignAnalyticsFile, name);
}
