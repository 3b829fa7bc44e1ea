#pragma once

#include <memory>
#include <span>
#include <string>

#include "board/model/board_position.h"
#include "play/game_main.h"
#include "playtest/driver/game_driver.h"
#include "playtest/driver/text_board.h"

/// The booted game, taken straight into a level. Whatever waits for the board throws, with `Describe` as the message,
/// when it is stuck.
///
///     LevelDriver level({.board = "b r -\n r g r"});
///     level.Play({1, 1}, {1, 0});
///     EXPECT_EQ(ReadBoard(), Drawn("_ _ -\n b g _"));
class LevelDriver : public GameDriver {
 public:
  /// Game time without progress after which a level counts as stuck.
  static constexpr double kStuckSeconds = 120;

  /// No level yet, so that the player's record can be set up first. Consent has been given.
  explicit LevelDriver(DriverOptions options = {});
  explicit LevelDriver(const TextLevel& level, DriverOptions options = {});

  /// Goes to a half-furnished home, whose picture then stands behind the levels as it does for a player.
  void VisitHome();

  // `Load` returns in the frame in which the board was built; `Start` goes on until the first move can be made.

  /// A level of the tables, which also becomes the player's level. Throws `LevelError` when it is refused.
  void Load(int level);
  void Load(std::shared_ptr<MapData> level);
  void Load(const TextLevel& level);
  template <class Level = TextLevel>
  void Start(const Level& level) {
    Load(level);
    Settle();
  }
  /// Throws `LevelError` when the rows are refused.
  void Start(const PacketGameLevelData& levelRow, std::span<const PacketGameMapData> boardRows);

  /// The loaded level stays as it is when it has no move.
  static void NeverShuffle();

  std::array<int, 3> headStarts{};  ///< Given to every level loaded, by `Match3::HeadStartBoosterType`.

  static GameMain& Game() { return *GameMain::main; }
  static Vec2 CellPoint(BoardPosition cell);

  /// Drags a piece onto its neighbour and returns as the swap begins.
  void Swipe(BoardPosition from, BoardPosition to);
  /// Swipes and settles.
  void Play(BoardPosition from, BoardPosition to);

  /// Runs until the board has come to rest with the player to move, or the level has a result.
  void Settle();
  /// The same, but false instead of an exception when it is stuck.
  bool TrySettle();

  static bool IsPlayersTurn();
  static bool IsLost() { return Game().isGameResult && Game().failReason != GameFailResultReason::None; }
  static bool IsWon() { return Game().isGameResult && !IsLost(); }

  /// The busy counters, flags and popups that are not at rest, and the board.
  static std::string Describe();
};
