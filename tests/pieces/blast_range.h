#pragma once

#include <map>
#include <string>

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "pieces/chip.h"
#include "playtest/driver/level_driver.h"

/// An obstacle that never breaks, and notes what the pieces tell it.
class NotingBlock : public BlockInterface {
 public:
  static NotingBlock& Put(BoardPosition cell, IBlockType type);

  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override {}
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override { ++hits; }
  void GoalIn(Side direction) override { rolledIn = direction; }
  void SpewCandyByBooster(Match3::BoosterType /*boosterType*/) override { ++spews; }

  int hits = 0;
  int spews = 0;
  Side rolledIn = Side::Null;
};

/// A board on which nothing falls or matches, so that what is left of it shows exactly what a blast hit, and when.
/// A `.` in its drawing is an orange, yellow or green gem.
class BlastRange : public LevelDriver {
 public:
  explicit BlastRange(TextLevel level);

  /// Makes it a paint level, with paint on these cells.
  static void StartPaint(std::initializer_list<BoardPosition> cells);
  /// Sets a piece off as a match would.
  void Fire(BoardPosition cell, int color = Chip::kNoColor, Side direction = Side::Null);
  /// Runs until the board is at rest, and notes when each of the first pieces goes.
  void Watch();
  /// `Swipe` and `Watch`.
  void Combine(BoardPosition from, BoardPosition to);

  /// The board with, for each piece that went, the number of the frame among those in which any did, from 0.
  std::string Order() const { return Draw(true); }
  /// The board with an `x` for each piece that went.
  std::string Gone() const { return Draw(false); }
  /// From the going of one piece to that of another.
  double SecondsBetween(BoardPosition first, BoardPosition second) const;
  /// The board with a `P` on each painted cell.
  std::string Paint() const;

  /// Whatever a finished blast should not have left behind, in words; empty when there is nothing.
  static std::string Leftovers();

 private:
  std::string Draw(bool numbered) const;
  std::string DrawCells(const std::function<std::string(BoardPosition)>& word) const;

  BoardPosition corner;
  std::map<BoardPosition, Ref<Chip>> standing;
  std::map<BoardPosition, std::int64_t> goneAt;
};
