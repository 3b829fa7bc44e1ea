/*
 * Carries out the hit of each targeted booster once a cell has been chosen. `TargetedBooster::Use`
 * awaits `Act`, then takes the booster off the count and ends the turn, so `Act` must not finish
 * before the steps it needs to wait for. The candy pack and the line bomb first clear the cell
 * with `Strike`, then put a spawned piece in it through a `CellLoan` and set that off. The hammer
 * hits the cell directly and needs no loan.
 */
#include "play/boosters/booster_kinds.h"

#include "board/board_manager.h"
#include "board/cells/slot.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "pieces/blast.h"
#include "pieces/kinds/line_bomb.h"
#include "pieces/mixes/rainbow_mixes.h"
#include "pieces/spawn/content_assistant.h"
#include "pieces/spawn/spawn_string_block.h"
#include "play/game_main.h"

namespace {

constexpr double kPackDropHeight = 107;

void ShowEffect(const char* name, Vec2 position, double seconds) {
  Entity& effect = *ContentAssistant::main->GetItem(name, position);
  tween::Delay(effect, seconds, [&effect] { effect.Destroy(); });
}

// An empty cell counts as finished, which ends the wait in `Strike`.
bool IsGoingOff(Ref<Chip> piece) { return piece && (piece->destroying || piece.As<BombMixEffect>()); }

/// Hits the cell's obstacle or else its piece, and leaves the cell closed to falling pieces.
Routine Strike(Ref<Slot> cell) {
  // An obstacle takes the hit alone; the piece in its cell is left as it is. A bring-down piece is
  // not destroyed either.
  if (cell->block) {
    BoardManager::main->BlockCrush(cell->x, cell->y, false);
  } else if (const Ref<Chip> piece = cell->GetChip(); piece && piece->chipType != ChipType::BringDown) {
    piece->DestroyChip(-1, Side::Null, false);
  }
  // A special needs its cell for a moment longer, and may open it again.
  for (cell->PauseGravity(); IsGoingOff(cell->GetChip()); cell->PauseGravity()) co_await NextFrame();
}

/// Lends a cell to a booster's piece. Whatever was in it comes back when the loan ends.
class CellLoan {
 public:
  // `putAside` is set in the initialiser list, before `SetChip` replaces the cell's piece; read
  // any later it would be the borrower itself.
  CellLoan(Slot& cell, Chip& borrower) : cell(cell), putAside(cell.GetChip()) {
    cell.SetChip(&borrower);
    borrower.entity.SetPosition(cell.entity.Position());
  }

  // Has to be called by hand, as there is no destructor to do it. It also lifts the pause on
  // gravity that `Strike` left, so without it the cell would stay closed.
  void End() const {
    if (putAside) cell->SetChip(putAside);
    cell->ResumeGravity();
  }

 private:
  Ref<Slot> cell;
  Ref<Chip> putAside;
};

}  // namespace

BoosterMagicHammer::BoosterMagicHammer() : TargetedBooster(60, SFXIndex::GameItemButtonClickHammer) {}

// An obstacle decides for its cell, whatever piece is there. Without one, the cell needs a piece
// that is neither a bring-down nor a candy chip.
bool BoosterMagicHammer::CheckCanCrush(const Slot& cell) const {
  if (!cell.canBeCrush) return false;
  if (cell.block) return cell.block->EnableBoosterHammer();
  const Chip* piece = cell.GetChip();
  return piece != nullptr && piece->chipType != ChipType::BringDown && piece->chipType != ChipType::CandyChip;
}

void BoosterMagicHammer::SetInUse(bool inUse) { GameMain::main->isMagicHammerUsing = inUse; }

// The hit falls 0.5 s into an effect of 1.3 s, so the effect outlives it by 0.8 s.
Routine BoosterMagicHammer::Act(Ref<Slot> cell) {
  ShowEffect("Eff_item_hammer", cell->entity.Position(), 1.3);
  co_await Seconds(0.5);

  BoardManager::main->SlotCrush({.x = cell->x, .y = cell->y, .scoreType = ScoreType::ChipCrushByItemBlock});
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  // Read after `SlotCrush`, so this covers the obstacle that the cell holds at that point, if
  // there is one.
  if (const Ref<BlockInterface> obstacle = cell->block) {
    obstacle->SpewCandyByBooster(boosterType);
    obstacle->CrushByBooster(boosterType);
  }
  ShowSelected(false);
  GlobalEventObserver::InvokeUseIngameBoosterEvent(boosterType);
}

BoosterCandyPack::BoosterCandyPack() : TargetedBooster(100, SFXIndex::GameItemButtonClickCandyBomb) {}

// The strike comes after 0.16 + 2.14 = 2.3 s of an effect that lasts 4.5 s; the camera shakes
// early in that wait.
Routine BoosterCandyPack::Act(Ref<Slot> cell) {
  ShowEffect("Eff_item_candypack_bomb", cell->entity.Position() + Vec2{0, kPackDropHeight}, 4.5);
  ShowSelected(false);
  SoundSFX::Play(SFXIndex::GameItemUseCandyBomb);
  co_await Seconds(0.16);
  blast::ShakeCamera(0.3, 3);
  co_await Seconds(2.14);

  co_await Strike(cell);
  const Ref<RainbowRainbowMixEffect> wave =
      SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixEffect)
          ->Get<RainbowRainbowMixEffect>();
  const CellLoan loan(*cell, *wave);
  // Awaited, so that the wave keeps the cell until its routine is over.
  co_await wave->StartRoutine(wave->BoosterKingCandyEffect());
  loan.End();
}

BoosterLineBomb::BoosterLineBomb() : TargetedBooster(60, SFXIndex::GameItemButtonClickCandyBomb) {}

Routine BoosterLineBomb::Act(Ref<Slot> cell) {
  ShowSelected(false);
  SoundSFX::Play(SFXIndex::GameItemUseHammer);
  // Obstacle and colour are noted before `Strike`, which may remove both.
  const bool hasObstacle = cell->block;
  const int pieceColor = cell->GetChip() && !hasObstacle ? cell->GetChip()->id : 0;
  // The colour picks the bomb from a run, and an id outside it would spawn nothing. A piece with
  // id 2 gives `HBombYellow` or `VBombYellow`; an id of -1 falls back to 0, red.
  const int color = pieceColor >= 0 && pieceColor < kColorCount ? pieceColor : 0;

  co_await Strike(cell);
  const Ref<Entity> object = boosterType == Match3::BoosterType::HBomb
                                 ? SpawnStringBlock::GetSpawnBlockObjectHBomb(color)
                                 : SpawnStringBlock::GetSpawnBlockObjectVBomb(color);
  LineBomb& bomb = *object->Get<LineBomb>();
  const CellLoan loan(*cell, bomb);
  // If there was an obstacle, `Strike` has already hit it, and the bomb is told so before it goes
  // off.
  bomb.sparesOwnCell = hasObstacle;
  bomb.DestroyChip(-1, Side::Null, true);
  loan.End();
  GlobalEventObserver::InvokeUseIngameBoosterEvent(boosterType);
}
