/*
 * Turns a blast's steps into `SlotCrush` calls on the board. `Source` carries the colour and jelly
 * state from cell to cell, and `HitAndSpread` changes it on the way, so the order in which a
 * caller visits the cells decides which of them get jelly.
 */
#include "pieces/blast.h"

#include "board/board_manager.h"
#include "engine/draw/camera.h"

namespace blast {

// A side with an x offset, such as `Left`, means a row, so the length is the board's width.
int LineLength(Side side) { return Utils::SideOffsetX(side) != 0 ? BoardManager::width : BoardManager::height; }

bool HasJelly(BoardPosition cell) {
  const Ref<Slot> slot = BoardManager::main->GetSlot(cell);
  return slot && slot->IsPaintedJelly;
}

bool Hit(BoardPosition cell, const Source& source, Side crushDir) {
  if (!IsInsideBoard(cell.x, cell.y)) return false;
  BoardManager::main->SlotCrush({.x = cell.x,
                                 .y = cell.y,
                                 .scoreType = ScoreType::ChipCrushByItemBlock,
                                 .fromCrushId = source.colorId,
                                 .crushDir = crushDir,
                                 .doPaintJelly = source.paintsJelly,
                                 .subId = source.subId});
  return true;
}

void HitAndSpread(BoardPosition cell, Source& source, Side crushDir) {
  // Tested before the hit, so the first jelly cell is itself hit with painting on. The flag is not
  // cleared here: for plain, jelly, plain, the last two paint.
  if (HasJelly(cell)) source.paintsJelly = true;
  Hit(cell, source, crushDir);
}

void HitUnderPiece(BoardPosition cell) {
  BoardManager::main->SlotCrush({.x = cell.x, .y = cell.y, .includeCrushChip = false});
}

void ShakeCamera(double seconds, double strength) {
  if (const Ref<Camera> camera = Camera::Main())
    tween::Shake(camera->entity, {.seconds = seconds, .strength = strength});
}

}  // namespace blast
