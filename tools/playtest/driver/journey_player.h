#pragma once

#include <initializer_list>
#include <string_view>

#include "playtest/driver/level_player.h"
#include "playtest/driver/watched_game.h"

class Booster;

/// A sensible player, who can take over on any screen: gives consent, follows tutorials, buys whatever the coins pay
/// for, plays levels to their end without boosters, waits for lives, and spends no money.
class JourneyPlayer {
 public:
  JourneyPlayer(WatchedGame& game, std::uint64_t seed) : game(game), mover(PlayerKind::Greedy, seed), taste(seed) {}

  /// Does the one thing that the screen calls for, if any, and lets a moment pass.
  void Act();
  /// Swipes, when the board takes a move.
  bool MakeMove();

  /// Nothing on offer is affordable, and every level has been won.
  bool HasRunOutOfLevels() const { return hasRunOutOfLevels; }
  int TutorialStepsFollowed() const { return tutorialSteps; }
  int LivesWaitedFor() const { return livesWaitedFor; }

 private:
  // Each of these is true when its screen is the one in front, whether or not there was anything to do yet.
  bool AnswerSheet();
  bool FollowLevelTutorial();
  bool AnswerPopup();
  bool FollowStory();
  bool ChooseVariant();
  bool ChooseRoom();

  void PlayLevel();
  void ActAtHome();
  void WaitForLife();
  /// Taps the first of these that is within reach.
  bool TapFirst(std::initializer_list<std::string_view> names);

  WatchedGame& game;
  LevelPlayer mover;
  Generator taste;
  bool hasRunOutOfLevels = false;
  int tutorialSteps = 0;
  int livesWaitedFor = 0;
  /// The booster that was waiting for its target when the last move was made.
  Ref<Booster> refusingBooster;
};
