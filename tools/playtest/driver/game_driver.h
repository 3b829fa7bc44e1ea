#pragma once

#include "core/player/player_data.h"
#include "core/popup/popup_base.h"
#include "playtest/driver/driver.h"
#include "services/local/faults.h"

/// Plays the real game. It begins on the start screen's first frame, with the record loaded and consent not yet asked.
/// The steps that answer true or false are false when the screen they need never came.
class GameDriver : public Driver {
 public:
  using RecordSetUp = std::function<void(PlayerData&)>;

  explicit GameDriver(DriverOptions options = {});

  /// Starts the game anew on the same data folder and clock, with the same faults.
  void Restart(Ending ending = Ending::Quit);

  /// Answers the consent form if it shows, and waits until the services have started.
  void PassConsent(bool allow = true);
  /// Changes the record, passes consent, presses play and waits until the loading screen has lifted.
  /// The player has been home before, so no story begins. Throws when the home scene is not reached.
  void ReachHome(const RecordSetUp& setUp = {});
  /// The same for a new player, who is met by the first dialogue and its tutorial.
  void ReachHomeForTheFirstTime(const RecordSetUp& setUp = {});
  /// Loads what the play button loads, the tables among it, and stays on the start screen.
  void InitGame();
  /// Waits until this scene runs and the loading screen has lifted.
  bool WaitForScene(const std::string& name, double seconds = 10);

  static PlayerData& Record() { return *PlayerData::current; }
  /// What the file holds now.
  static PlayerData StoredRecord();
  static services::local::Faults& Faults() { return services::local::Faults::Current(); }

  static Ref<Popup::PopupBase> TopPopup();
  /// `PopupType::None` when no popup is open.
  static PopupType TopPopupType();
  /// Waits until a popup of this type is on top and has finished opening.
  bool WaitForPopup(PopupType type, double seconds = 10);
  /// Opens a popup as the game would, and waits for it.
  Ref<Popup::PopupBase> OpenPopup(PopupType type);
  /// Empty while no toast shows.
  static std::string ToastText();

  static bool IsAdShowing() { return !FindNamed("house_ad").empty(); }
  /// Sits the ad out, closes it and waits for any payout.
  bool WatchAd();
  /// Closes a rewarded ad before its reward.
  bool CloseAdEarly();
  bool ConfirmPurchase() { return AnswerSheet("store_sheet/main/confirm"); }
  bool CancelPurchase() { return AnswerSheet("store_sheet/main/cancel"); }

  /// How often the first analytics service has recorded this event in the data folder.
  int EventCount(std::string_view name) const;
  /// The same for the second service's design events.
  int DesignEventCount(std::string_view name) const;

 private:
  void Boot();
  void ApplyLanguage() const;
  bool AnswerSheet(std::string_view button);

  std::string language;
};
