#pragma once

#include <set>
#include <string>

#include "playtest/driver/game_driver.h"

/// The game for a long run: it tallies what comes up, across restarts, and knows how long nothing has moved on.
///
/// Progress is a move used, another scene, a level won or an item bought. Popups that come and go are not, nor is a
/// score that rises, since both can go on for ever over a board that takes no move.
/// A resting board whose cells, pieces and model disagree is reported as a failure.
class WatchedGame : public GameDriver {
 public:
  explicit WatchedGame(DriverOptions options = {});

  static bool IsAtHome();
  static bool IsInLevel();
  /// In all rooms, by the record.
  static int ItemsBought();
  static int RoomsCompleted();

  double SecondsWithoutProgress() const { return static_cast<double>(Frames() - lastProgress) * Time::kStep; }
  /// For progress that the game's state does not show.
  void NoteProgress() { lastProgress = Frames(); }
  bool IsStuck() const;
  /// The scene, whatever covers it, and the busy counters, flags and popups that are not at rest.
  static std::string Describe();

  int LevelsStarted() const { return levelsStarted; }
  const std::set<std::string>& PopupsSeen() const { return popupsSeen; }

  /// Runs at the end of every frame.
  std::function<void()> afterFrame;

 private:
  struct Standing {
    bool operator==(const Standing&) const = default;

    bool isLoading = false;
    int level = 0;
    int movesLeft = 0;
    int itemsBought = 0;
  };

  void Observe();
  void AuditRestingBoard();

  Standing standing;
  std::int64_t lastProgress = 0;
  Ref<Component> currentLevel;
  int framesAtRest = 0;
  int levelsStarted = 0;
  std::set<std::string> popupsSeen;
};
