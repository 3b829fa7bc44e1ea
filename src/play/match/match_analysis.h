#pragma once

#include "board/cells/slot.h"

/// The cell at `distance` from `centre` towards a side, if its piece can line up with a piece of this colour.
/// Walls do not part a match, so cells are found by their coordinates.
Slot* MatchingCell(const Slot& centre, Side side, int distance, int color);
