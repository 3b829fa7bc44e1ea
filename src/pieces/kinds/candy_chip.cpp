/*
 * Turns a hit on the piece into a roll: `TakeHit` picks a side, and `Roll` despawns the piece and
 * puts a rolling effect into the same cell. A piece without a cell is left as it is.
 */
#include "pieces/kinds/candy_chip.h"

#include "board/cells/slot.h"
#include "pieces/mixes/small_candy_mixes.h"
#include "pieces/spawn/spawn_string_block.h"
#include "play/game_main.h"

namespace {

// Across the hit, either way; any way for a hit without a direction.
Side RollingSide(Side crushDir) {
  if (Utils::IsDiagonalSide(crushDir)) return crushDir;
  if (crushDir == Side::Null) return Utils::straightSides.at(static_cast<std::size_t>(Random::Range(0, 4)));
  // A hit towards `Right` has a horizontal offset, so the pick is between `Top` and its mirror
  // `Bottom`; a vertical hit gives `Right` or `Left`.
  const Side across = Utils::SideOffsetX(crushDir) == 0 ? Side::Right : Side::Top;
  return Random::Range(0, 2) == 0 ? across : Utils::MirrorSide(across);
}

}  // namespace

CandyChip::CandyChip() {
  chipType = ChipType::CandyChip;
  aniType = IdleAnimationType::SmallCandy;
}

void CandyChip::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty prop) { PlayForDuration(*prop); }

void CandyChip::ShowCreateEffect() {
  ShowMakeObject(SpawnStringBlock::Spawn(SpawnStringBlockType::SmallCandyMake),
                 {.holds = GameMain::BlockDropDelayTime, .rests = 0.43});
}

void CandyChip::CrushCandyChip() { Despawn(); }

void CandyChip::Roll(Side side) {
  Slot* slot = GetSlot();
  if (slot == nullptr) return;
  // Slot and position are read first, while the piece still stands in its cell.
  const Vec2 position = entity.Position();
  CrushCandyChip();

  auto& roll =
      *SpawnStringBlock::Spawn(SpawnStringBlockType::SmallCandyMixEffect, position)->Get<SmallCandyMixEffect>();
  slot->SetChip(&roll);
  roll.Rolling(side);
}

void CandyChip::TakeHit(int /*fromCrushId*/, Side crushDir) { Roll(RollingSide(crushDir)); }
