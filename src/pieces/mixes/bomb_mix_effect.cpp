/*
 * Turns a pair of swapped pieces into one effect that sits in the receiving cell. `Mix` looks the
 * pair up, spawns its effect, holds both cells, places the effect and starts it; the derived class
 * does the rest and ends with `Finish`. Held cells, the drop lock and the looping sound are
 * tracked per effect, so that despawning or destruction can undo them halfway, while the count
 * behind the drop lock is shared between effects.
 */
#include "pieces/mixes/bomb_mix_effect.h"

#include <utility>

#include "board/cells/slot_for_chip.h"
#include "core/audio/sound_sfx.h"
#include "pieces/blast.h"
#include "pieces/spawn/spawn_string_block.h"
#include "play/game_main.h"

namespace {

struct Combination {
  BombPair pair;
  SpawnStringBlockType effect;
};

using enum ChipType;
using Block = SpawnStringBlockType;

// `BombPair` compares without regard to order, so one row serves both directions of a swap.
constexpr auto kCombinations = std::to_array<Combination>({
    {{SimpleBomb, SimpleBomb}, Block::SimpleSimpleMixEffect},
    {{VBomb, VBomb}, Block::HVBombMixEffect},
    {{HBomb, HBomb}, Block::HVBombMixEffect},
    {{HBomb, VBomb}, Block::HVBombMixEffect},
    {{VBomb, SimpleBomb}, Block::SimpleVBombMixEffect},
    {{HBomb, SimpleBomb}, Block::SimpleHBombMixEffect},
    {{RainbowBomb, SimpleChip}, Block::RainbowChipMixEffect},
    {{RainbowBomb, RainbowBomb}, Block::RainbowRainbowMixEffect},
    {{RainbowBomb, SimpleBomb}, Block::RainbowSimpleMixEffect},
    {{RainbowBomb, HBomb}, Block::RainbowHBombMixEffect},
    {{RainbowBomb, VBomb}, Block::RainbowVBombMixEffect},
    {{CandyChip, CandyChip}, Block::LargeCandyMixEffect},
    {{CandyChip, HBomb}, Block::SmallCandyHVBombMixEffect},
    {{CandyChip, VBomb}, Block::SmallCandyHVBombMixEffect},
    {{CandyChip, SimpleBomb}, Block::SmallCandySimpleBombMixEffect},
    {{CandyChip, RainbowBomb}, Block::SmallCandyRainbowBombMixEffect},
});

constexpr double kFromCellHold = 0.24;
constexpr double kCandyBombFusionDelay = 0.2;

// Effects overlap, as when a wave reaches a rainbow bomb; the pieces fall again only after the last of them.
int& dropLocks = RunStatic(0);

const Combination* Find(BombPair pair) {
  const auto* found = std::ranges::find(kCombinations, pair, &Combination::pair);
  return found != kCombinations.end() ? found : nullptr;
}

}  // namespace

bool BombMixEffect::ContainsPair(BombPair pair) { return Find(pair) != nullptr; }

void BombMixEffect::Mix(BombPair pair, const Mixing& mixing) {
  const Combination* combination = Find(pair);
  if (combination == nullptr || !mixing.slot) return;
  Slot& slot = *mixing.slot->slot;
  Slot* slotFrom = mixing.slotFrom ? mixing.slotFrom->slot.Get() : nullptr;

  if (slotFrom != nullptr && (slot.IsPaintedJelly || slotFrom->IsPaintedJelly)) {
    slot.PaintJelly();
    slotFrom->PaintJelly();
  }

  BombMixEffect& effect = *SpawnStringBlock::Spawn(combination->effect, slot.entity.Position())->Get<BombMixEffect>();
  effect.HoldCell(&slot);
  effect.HoldCell(slotFrom);
  effect.id = effect.targetId = mixing.targetId;
  effect.subId = mixing.subId;
  // The effect is placed before it starts, because `ReadCell` takes its position and jelly from
  // the cell.
  slot.SetChip(&effect);
  effect.StartMixEffect();

  if (pair == BombPair{SimpleBomb, CandyChip}) {
    SoundSFX::Play(SFXIndex::Fusion, false, kCandyBombFusionDelay);
  } else {
    SoundSFX::PlayCap(SFXIndex::Fusion);
  }
  effect.AfterMix(slot, slotFrom, mixing.swapDirection);
}

void BombMixEffect::AfterMix(Slot& /*slot*/, Slot* slotFrom, Side /*swapDirection*/) {
  if (slotFrom == nullptr) return;
  // The open-ended hold is swapped for a timed one, so the cell the piece came from stays closed
  // for another 0.24 s.
  LetGoOf(slotFrom);
  slotFrom->PauseGravity(kFromCellHold);
}

void BombMixEffect::OnSpawned() {
  Chip::OnSpawned();
  destroingLock = true;
  id = targetId = subId = kNoColor;
  paintsJelly = false;
}

void BombMixEffect::OnDespawned() {
  Chip::OnDespawned();
  LetGoOfAll();
}

void BombMixEffect::OnDestroy() {
  Chip::OnDestroy();
  LetGoOfAll();
}

// Serves both despawning and destruction; a second call finds nothing left to let go.
void BombMixEffect::LetGoOfAll() {
  destroingLock = false;
  while (!heldCells.empty()) LetGoOf(heldCells.back());
  SetDropLock(false);
  std::exchange(loopSound, {}).Stop();
}

Routine BombMixEffect::DestroyChipFunction() {
  while (destroingLock) co_await NextFrame();
  Despawn();
}

void BombMixEffect::Finish() {
  // With the lock down first, the routine passes its wait and goes straight to `Despawn`.
  destroingLock = false;
  StartRoutine(DestroyChipFunction());
}

void BombMixEffect::ReadCell() {
  const Slot& slot = *GetSlot();
  entity.SetPosition(slot.entity.Position());
  centre = slot.Position();
  paintsJelly = slot.IsPaintedJelly;
}

Routine BombMixEffect::Open() {
  while (GetSlot() == nullptr) co_await NextFrame();
  ReadCell();
  SetIsMatching(true);
  GameMain::main->EventCounter();
}

void BombMixEffect::Crush(BoardPosition cell, Side crushDir) const {
  blast::Hit(cell, {.colorId = id, .subId = subId, .paintsJelly = paintsJelly}, crushDir);
}

void BombMixEffect::HoldCell(Slot* slot) {
  if (slot == nullptr) return;
  slot->PauseGravity();
  heldCells.emplace_back(slot);
}

void BombMixEffect::LetGoOf(Slot* slot) {
  // Drops every entry for the slot but resumes gravity once, and a cell that was not held is not
  // resumed. A held reference that has turned null matches a null slot and is erased too, which
  // lets the loop in `LetGoOfAll` end.
  const bool held = std::erase_if(heldCells, [slot](const Ref<Slot>& cell) { return cell.Get() == slot; }) > 0;
  if (held && slot != nullptr) slot->ResumeGravity();
}

void BombMixEffect::SetDropLock(bool locked) {
  // An effect counts once, however often it asks. With two effects holding the lock the count is
  // 2; the first to let go leaves 1 and the board stays locked, and the second brings it to 0.
  if (std::exchange(locksDrop, locked) == locked) return;
  dropLocks += locked ? 1 : -1;
  if (GameMain::main) GameMain::main->isLockDrop = dropLocks > 0;
}
