#pragma once

#include "playtest/driver/journey_player.h"

/// Plays carelessly, on a machine that is careless too: it pauses, resizes, restarts, kills, resets its clock and
/// loses its services. Progress that a restart loses is reported as a failure.
///
/// Whenever nothing has moved on for a while, a sensible player takes over until something does. That takes the
/// monkey deep into the game, and tells a hang from mere aimlessness.
class Monkey {
 public:
  Monkey(WatchedGame& game, std::uint64_t seed) : game(game), player(game, seed), dice(~seed) {}

  /// Gives a data folder without a record that of a player at some point of the game, or leaves it to a new one.
  void MakeUpAPast();
  /// False when the game got stuck.
  bool Play(double seconds);

 private:
  void Act();
  bool Chance(double share) { return dice.Value() < share; }
  int OneOf(std::initializer_list<int> choices);
  Vec2 AnyPoint();
  std::optional<Vec2> AnyTargetPoint();

  void TapTarget();
  void TapTargetTwice();
  void TapBlindly() { game.Tap(AnyPoint()); }
  void DragBlindly();
  void HoldAcrossAnything();
  void PressBack() { game.PressKey(Key::Back); }
  void MakeMove();
  void ActSensibly() { player.Act(); }
  void Pause();
  void Resize();
  void JumpClock();
  void ChangeFaults();
  void Quit();
  void Kill();

  WatchedGame& game;
  JourneyPlayer player;
  Generator dice;
  double patience = 0;  ///< Seconds without progress after which the sensible player takes over.
};
