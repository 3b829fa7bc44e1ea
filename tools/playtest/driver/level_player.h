#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/driver/level_driver.h"

/// A swipe of the piece on one cell towards its neighbour.
struct Gesture {
  BoardPosition from;
  BoardPosition to;
};

/// Every swipe that would use a move: matches, combinations in both directions, and candy rolls.
std::vector<Gesture> PossibleGestures();

enum class PlayerKind {
  Greedy,  ///< Takes the move that does most for the goals at once. It cannot see what will drop.
  Random,
};

/// Chooses moves with a generator of its own, so that its choices leave the game's random source alone.
class LevelPlayer {
 public:
  explicit LevelPlayer(PlayerKind kind, std::uint64_t seed = 1) : kind(kind), generator(seed) {}

  /// Nothing on a board without a move.
  std::optional<Gesture> Choose();

  enum class Result { Win, Lose, Stuck };
  /// Makes one move, waiting out shuffles, unless the level has a result by then. False when it is stuck.
  bool TakeTurn(LevelDriver& level);
  /// Plays without boosters to the loss, or through the bonus phase of the win.
  Result PlayToEnd(LevelDriver& level);

 private:
  PlayerKind kind;
  Generator generator;
};
