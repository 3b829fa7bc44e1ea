/*
 * Measures how far one colour runs from a cell in four directions and turns that into a Solution.
 * MatchAnaliz joins opposite runs into a horizontal and a vertical line, and Special names the
 * piece they earn. It reads the board as it stands, so a trial swap must already have exchanged
 * the pieces.
 */
#include "play/match/match_analysis.h"

#include "board/board_manager.h"
#include "board/cells/slot_for_chip.h"
#include "pieces/chip.h"

namespace {

struct Run {
  int length = 0;
  int potential = 0;
};

Run RunFrom(const Slot& centre, Side side, int color) {
  Run run;
  // The distance starts at 1, so the centre is left out and MatchAnaliz can add it just once.
  while (const Slot* cell = MatchingCell(centre, side, run.length + 1, color)) {
    ++run.length;
    run.potential += cell->GetChip()->GetPotential();
  }
  return run;
}

}  // namespace

Slot* MatchingCell(const Slot& centre, Side side, int distance, int color) {
  Slot* cell = BoardManager::main->GetSlot(centre.x + Utils::SideOffsetX(side) * distance,
                                           centre.y + Utils::SideOffsetY(side) * distance);
  if (cell == nullptr || !cell->canBeCrush) return nullptr;
  const Chip* piece = cell->GetChip();
  return piece != nullptr && piece->id == color && piece->IsMatchable() ? cell : nullptr;
}

std::optional<Solution> SlotForChip::MatchAnaliz() const {
  if (!chip || chip->isMuteki || !chip->IsMatchable()) return {};

  const int color = chip->id;
  const Run right = RunFrom(*slot, Side::Right, color);
  const Run left = RunFrom(*slot, Side::Left, color);
  const Run up = RunFrom(*slot, Side::Top, color);
  const Run down = RunFrom(*slot, Side::Bottom, color);
  const Run across{left.length + right.length, left.potential + right.potential};
  const Run upright{down.length + up.length, down.potential + up.potential};

  Solution solution{.x = slot->x,
                    .y = slot->y,
                    .color = color,
                    .count = 1,
                    .potential = chip->GetPotential(),
                    .h = across.length >= 2,
                    .v = upright.length >= 2,
                    .negH = left.length,
                    .posH = right.length,
                    .negV = down.length,
                    .posV = up.length};
  if (!solution.h && !solution.v) return {};

  // Lengths leave out the centre: 2 is a line of three, 3 a line of four. Two across and three
  // upright give a count of 1 + 2 + 3 = 6.
  for (const Run& line : {across, upright}) {
    if (line.length < 2) continue;
    solution.count += line.length;
    solution.potential += line.potential;
    if (line.length == 3) ++solution.itemBlock41Count;
    if (line.length >= 4) ++solution.itemBlock51Count;
  }
  solution.itemBlock33Count = solution.h && solution.v ? 1 : 0;
  return solution;
}

ChipType Solution::Special() const {
  if (count <= 3) return ChipType::None;
  // The order decides mixed shapes: a crossed shape with a line of five makes a RainbowBomb, not a
  // SimpleBomb.
  if (itemBlock51Count > 0) return ChipType::RainbowBomb;
  if (h && v) return ChipType::SimpleBomb;
  return h ? ChipType::VBomb : ChipType::HBomb;
}
