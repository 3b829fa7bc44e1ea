/*
 * Finds the swaps that would achieve something on the present board. FindMoves takes the pairs
 * from OpenPairs, accepts combining pieces at once and tries the others by exchanging them,
 * running MatchAnaliz on both cells and exchanging them back. IsCanMixMoves and
 * IsExistCandyChipOrRainbowChip look for special pieces without moving anything.
 */
#include <algorithm>

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "pieces/chip.h"
#include "pieces/mixes/bomb_mix_effect.h"
#include "play/game_main.h"

namespace {

/// Two neighbouring cells with a piece each and nothing between them.
struct Pair {
  Slot* from;
  Slot* to;
};

/// The horizontal pairs column by column, then the vertical ones.
std::vector<Pair> OpenPairs() {
  const BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  std::vector<Pair> pairs;
  // Looking only right and up yields each neighbouring pair once. The wall grids are read at the
  // `from` cell, for its right or its top edge, while a tunnel at either end rules the pair out.
  for (const Side side : {Side::Right, Side::Top}) {
    const Grid<bool>& walls = side == Side::Right ? data.wallsV : data.wallsH;
    for (const BoardPosition cell : kBoardCells) {
      Slot* from = board.GetSlot(cell);
      Slot* to = from != nullptr ? (*from)[side].Get() : nullptr;
      if (to == nullptr || walls[cell] || data.tunnel[cell] != 0 || data.tunnel[to->Position()] != 0) continue;
      if (from->GetChip() && to->GetChip()) pairs.push_back({from, to});
    }
  }
  return pairs;
}

bool Combine(const Slot& a, const Slot& b) {
  return BombMixEffect::ContainsPair(a.GetChip()->chipType, b.GetChip()->chipType);
}

// Only the cell that the candy leaves is tested for a block, not the one it enters.
bool CanRollInto(const Slot& from, const Slot& to) {
  return !from.block && from.GetChip()->chipType == ChipType::CandyChip &&
         (to.GetChip()->chipType == ChipType::SimpleChip || Combine(from, to));
}

}  // namespace

std::vector<Move> GameMain::FindMoves() {
  std::vector<Move> moves;
  if (!BoardManager::main->entity.ActiveInHierarchy()) return moves;

  for (const auto [from, to] : OpenPairs()) {
    if (from->block || to->block) continue;
    Move move{.fromX = from->x, .fromY = from->y, .toX = to->x, .toY = to->y};
    if (Combine(*from, *to)) {
      moves.push_back(move);
      continue;
    }
    // Exchanging two pieces of the same id would leave the colours on the board as they were.
    if (from->GetChip()->id == to->GetChip()->id) continue;

    AnalizSwap(move);
    for (const Slot* cell : {from, to}) {
      const std::optional<Solution> solution = cell->slotForChip->MatchAnaliz();
      if (!solution) continue;
      // At this point potencial holds just the first cell's value. With 3 and then 5, the second
      // match replaces the first and the sum becomes 8.
      if (!move.solution || move.potencial < solution->potential) move.solution = solution;
      move.potencial += solution->potential;
    }
    // The trial works on the live cells, so nothing may leave the loop between the two calls. The
    // second exchange undoes the first.
    AnalizSwap(move);
    if (move.solution) moves.push_back(move);
  }
  return moves;
}

void GameMain::AnalizSwap(const Move& move) {
  SlotForChip& from = *BoardManager::main->GetSlot(move.fromX, move.fromY)->slotForChip;
  SlotForChip& to = *BoardManager::main->GetSlot(move.toX, move.toY)->slotForChip;
  if (!from.chip || !to.chip) return;
  std::swap(from.chip, to.chip);
  // The pieces have changed places but still name their old cells, so these links are swapped too.
  // Positions on screen stay untouched.
  std::swap(from.chip->parentSlot, to.chip->parentSlot);
}

bool GameMain::IsCanMixMoves() const {
  return std::ranges::any_of(OpenPairs(), [](const Pair& pair) {
    const auto [a, b] = pair;
    return CanRollInto(*a, *b) || CanRollInto(*b, *a) || (!a->block && !b->block && Combine(*a, *b));
  });
}

bool GameMain::IsExistCandyChipOrRainbowChip() const {
  return std::ranges::any_of(BoardManager::main->AllSlots(), [](const Slot* cell) {
    const Chip* piece = cell->GetChip();
    return !cell->block && piece != nullptr &&
           (piece->chipType == ChipType::RainbowBomb || piece->chipType == ChipType::CandyChip);
  });
}
