#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "board/board_manager.h"
#include "board/obstacles/block_interface.h"
#include "playtest/driver/level_driver.h"

inline BoardManager& Board() { return *BoardManager::main; }

inline int Remaining(CollectBlockType goal) { return GameMain::main->countOfEachTargetCount[goal]; }

inline int CountOf(IBlockType type) {
  return static_cast<int>(std::ranges::count_if(
      Board().AllSlots(), [type](const Slot* cell) { return cell->block && cell->block->blockType == type; }));
}

/// A blast on one cell, as a board event of its own.
inline void Blast(BoardPosition cell, int color = -1) {
  GameMain::main->EventCounter();
  Board().SlotCrush({.x = cell.x, .y = cell.y, .fromCrushId = color});
}

/// Ends a move that changes nothing, so that the board takes its turn.
inline void PassTurn(LevelDriver& level) {
  LevelDriver::Game().TurnEnd();
  level.Settle();
}

/// What the hammer does to the obstacle of a cell.
inline void Hammer(LevelDriver& level, BoardPosition cell) {
  LevelDriver::Game().isMagicHammerUsing = true;
  Blast(cell);
  Board().GetBlock(cell.x, cell.y)->SpewCandyByBooster(Match3::BoosterType::Hammer);
  Board().GetBlock(cell.x, cell.y)->CrushByBooster(Match3::BoosterType::Hammer);
  LevelDriver::Game().isMagicHammerUsing = false;
  LevelDriver::Game().TurnEndAfterUsingBooster();
  level.Settle();
}
