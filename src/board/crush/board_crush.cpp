/*
 * Carries one hit through what is stacked at a board position: the layers, then the piece, then
 * the block. SlotCrush is the whole path and BlockCrush its last part, which spreads to the
 * neighbours' blocks when the hit has a radius and meets no block of its own. The result tells
 * whether a block was still standing there when the hit came.
 */
#include "board/board_manager.h"
#include "board/model/map_data.h"
#include "board/obstacles/block_interface.h"
#include "pieces/chip.h"
#include "pieces/score/score_effect.h"
#include "pieces/score/score_manager.h"
#include "play/game_main.h"

namespace {

bool IsOpponentsTurn() {
  return MapData::main->target == GoalTarget::RescueVS && GameMain::main->currentTurn == VSTurn::CPU;
}

void HitLayers(Slot& cell, const CellHit& hit) {
  if (MapData::main->target == GoalTarget::Jelly) {
    if (hit.doPaintJelly) cell.PaintJelly(true);
  } else if (!IsOpponentsTurn()) {
    cell.RockCandyCrush();
  }
}

/// A line bomb never fires along the blast that hit it, so one that lies that way becomes the other kind.
Powerup TurnedBomb(const Chip& piece, Side blast) {
  if (piece.destroying) return Powerup::None;
  const bool isSideways = blast == Side::Left || blast == Side::Right;
  const bool isUpright = blast == Side::Top || blast == Side::Bottom;
  if (piece.chipType == ChipType::HBomb && isSideways) return Powerup::ColorVBomb;
  if (piece.chipType == ChipType::VBomb && isUpright) return Powerup::ColorHBomb;
  return Powerup::None;
}

void HitPiece(BoardManager& board, Ref<Chip> piece, const CellHit& hit) {
  // A piece with `isMuteki` set neither scores nor breaks, yet the hit still goes on to
  // BlockCrush.
  if (!piece || piece->isMuteki) return;
  board.SetScore(hit.x, hit.y, hit.scoreType, piece->id, hit.addScoreBlockCount);
  if (!piece->entity.ActiveSelf()) return;

  if (const Powerup turned = TurnedBomb(*piece, hit.crushDir); turned != Powerup::None) {
    // The old piece is despawned here, so the new bomb must take its place in `piece` to be the
    // one destroyed below.
    piece = board.AddPowerup(hit.x, hit.y, turned);
  }
  if (piece) piece->DestroyChip(hit.fromCrushId, hit.crushDir, false);
}

}  // namespace

bool BoardManager::SlotCrush(const CellHit& hit) {
  for (MapDataMovingSlot& region : boardData->listMovingSlot) region.CheckTriggerCrushSlot(hit.x, hit.y);
  for (MapDataRotationSlot& square : boardData->listRotationSlot) square.CheckTriggerCrushSlot(hit.x, hit.y);

  bool radius = hit.radius;
  if (const Ref<Slot> cell = GetSlot(hit.x, hit.y)) {
    if (!cell->canBeCrush) return false;
    if (!cell->block) {
      HitLayers(*cell, hit);
    } else if (MapData::IsBlockTypeIncludingChip(cell->block->blockType)) {
      // HitPiece runs before BlockCrush looks the block up again. Were the block gone by then, a
      // radius still set would spread to the neighbours.
      radius = false;
    }
    if (hit.includeCrushChip) HitPiece(*this, cell->GetChip(), hit);
  }
  return BlockCrush(hit.x, hit.y, radius, hit.fromCrushId, hit.subId);
}

void BoardManager::DelaySlotCrush(double delay, const CellHit& hit) { StartRoutine(DelayedSlotCrush(delay, hit)); }

// `hit` is taken by value because the routine outlives the caller's reference.
Routine BoardManager::DelayedSlotCrush(double delay, CellHit hit) {
  co_await Seconds(delay);
  SlotCrush(hit);
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
  if (const Slot* cell = GetSlot(x, y); cell != nullptr && !cell->canBeCrush) return false;

  if (radius && !GetBlock(x, y)) {
    for (const Side side : Utils::straightSides) {
      const Slot* neighbour = GetNearSlot(x, y, side);
      if (neighbour != nullptr && neighbour->canBeCrush && neighbour->block &&
          neighbour->block->CanBeCrushedByNearSlot()) {
        neighbour->block->BlockCrush(fromCrushId, subId);
      }
    }
  }

  const Ref<BlockInterface> obstacle = GetBlock(x, y);
  if (!obstacle) return false;
  // Read before the call, since the hit itself may set `destroying`.
  const bool wasStanding = !obstacle->destroying;
  obstacle->BlockCrush(fromCrushId, subId);
  return wasStanding;
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
  const Slot* cell = GetSlot(x, y);
  if (cell == nullptr || scoreType == ScoreType::None || IsOpponentsTurn()) return;

  GameMain& game = *GameMain::main;
  // If the unit were 60 and `baseBlockScore` 20, a count of 2 at combo 3 would give (60 + 40) * 3
  // = 300. A negative count adds nothing, and a combo of 0 multiplies by 1.
  int score = ScoreManager::GetScoreUnit(scoreType) + std::max(addScoreBlockCount, 0) * ScoreManager::baseBlockScore;
  if (!game.isBonusTime) score *= std::max(game.ComboCount, 1);
  game.SetScore(game.Score() + score);
  ScoreEffect::SetScoreEffect(score, cell->entity.Position(), colorId);
}
