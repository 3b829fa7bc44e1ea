#pragma once

#include <bitset>
#include <optional>

#include "board/cells/slot.h"
#include "board/model/grid.h"
#include "play/match/solution.h"

/// The part of a cell that holds its piece.
class SlotForChip : public Component {
 public:
  void Awake() override;

  /// The neighbouring cell, not its holder.
  const Ref<Slot>& operator[](Side side) const { return (*slot)[side]; }

  const Ref<Chip>& GetChip() const { return chip; }
  /// Takes the piece from its old holder. It keeps its place in the world and travels here by itself.
  /// Null changes nothing.
  void SetChip(Chip* piece);

  /// The match that runs through this cell, if any (play/match/).
  std::optional<Solution> MatchAnaliz() const;

  /// The piece has arrived at the centre of the cell.
  bool IsChipResting() const;

  /// Where cells lead pieces round in a ring, a piece would fall for ever. So within one board event it never falls
  /// into a cell that it has already left.
  bool HasChipLeft(const Slot& cell) const;
  /// Hands the piece on to another cell as one step of its fall.
  void DropChipInto(Slot& cell);

  Ref<Chip> chip;
  Ref<Slot> slot;

 private:
  /// The cells that the piece has left during one board event.
  struct Trail {
    std::bitset<kBoardCellCount> cells;
    int event = -1;
  };
  Trail trail;
};
