/*
 * Closes its cell to falling, crushing and control, and walls its sides.
 */
#include "board/obstacles/dig_blank.h"

#include "board/cells/slot.h"

void DigBlank::Initialize() {
  OccupyCell();
  slot->canBeCrush = slot->canBeControl = false;
  for (const Side side : Utils::straightSides) slot->SetWall(side);
}
