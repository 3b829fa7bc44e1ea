/*
 * Rolls a candy across the board and, for the combined kinds, sets off a special where it stops.
 * Control runs from `AfterMix` through `CreateMix` and `RollAfter` to `Rolling`, which crushes the
 * first cell and starts `Roll`; that goes cell by cell until `Stop` calls `EndRolling`. Subclasses
 * hook in at `CreateMix`, `AfterRollingObjectCreate` and `EndRolling`. They share
 * `lastPositionSlot`, which tells them where the special belongs.
 */
#include "pieces/mixes/small_candy_mixes.h"

#include "board/board_manager.h"
#include "board/cells/slot_gravity.h"
#include "board/obstacles/block_interface.h"
#include "core/audio/sound_sfx.h"
#include "pieces/blast.h"
#include "pieces/kinds/candy_chip.h"
#include "pieces/mixes/candy_roll.h"
#include "pieces/mixes/large_candy_mix_effect.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kSlotDropLockTime = 0.2;
constexpr double kMakeTime = 0.5;
constexpr double kBombSettleTime = 0.8;

}  // namespace

void SmallCandyMixEffect::AfterMix(Slot& slot, Slot* slotFrom, Side swapDirection) {
  LetGoOf(&slot);
  LetGoOf(slotFrom);
  CreateMix(swapDirection);
}

void SmallCandyMixEffect::CreateMix(Side side) { StartRoutine(RollAfter(0, side)); }

// The drop is locked only for the wait; from then on `Trample` decides cell by cell what may fall.
Routine SmallCandyMixEffect::RollAfter(double seconds, Side side) {
  SetDropLock(true);
  co_await Seconds(seconds);
  SetDropLock(false);
  Rolling(side);
}

// Needs a cell: without one it finishes before anything is spawned. `centre` and `paintsJelly` are
// read here because the whole roll uses them.
void SmallCandyMixEffect::Rolling(Side side) {
  lastPositionSlot = GetSlot();
  if (!lastPositionSlot) {
    Finish();
    return;
  }
  Slot& start = *lastPositionSlot;
  centre = start.Position();
  paintsJelly = start.IsPaintedJelly;
  Trample(start, side == Side::Top);
  if (!start.block) blast::Hit(centre, {.colorId = id, .paintsJelly = paintsJelly});
  ParentRemove();

  objRollingCandy = Keep(SpawnStringBlock::Spawn(SpawnStringBlockType::SmallCandyRolling, entity.Position()));
  // Cleared first, since a plain candy carries nothing and `Stop` returns whatever is stored here.
  // The hook must follow the spawn, because `Carry` hangs its object on the rolling candy.
  objMixAddEffect = nullptr;
  AfterRollingObjectCreate();
  SoundSFX::PlayCap(SFXIndex::CandyBombStart);
  loopSound = SoundSFX::PlayCap(SFXIndex::CandyBombRollingLoop);
  StartRoutine(Roll(side));
}

Routine SmallCandyMixEffect::Roll(Side side) {
  // Held by the routine's scope, so every way out of the roll releases it.
  const BusyHold rolling(&GameMain::rolling);
  candy_roll::Face(*objRollingCandy, side);
  blast::Source source{.colorId = id, .paintsJelly = paintsJelly};

  while (side != Side::Null && !Utils::IsDiagonalSide(side)) {
    // Moves on before the cell is checked. When the loop breaks, `centre` is therefore one cell
    // too far, while `lastPositionSlot` still names the last cell entered.
    centre = blast::Towards(centre, side);
    const Ref<Slot> slot = BoardManager::main->GetSlot(centre);
    if (!slot || !slot->canBeCrush) break;
    lastPositionSlot = slot;

    // Another candy counts only if no block covers it. This comes before the roll into the cell,
    // so the met candy is not crushed by the ordinary hit.
    if (const Ref<CandyChip> met = slot->GetChip().As<CandyChip>(); met && !slot->block) {
      met->CrushCandyChip();
      co_await Merge(side, slot);
      co_return;
    }
    if (slot->block && slot->block->blockType == IBlockType::Pocket) {
      slot->block->GoalIn(side);
      Stop();
      co_return;
    }

    candy_roll::RollTo(*objRollingCandy, slot->entity.Position());
    co_await Seconds(candy_roll::kSecondsPerCell);
    // The hit waits until the candy has arrived. The slot is tested once more afterwards, as time
    // has passed since it was fetched.
    blast::HitAndSpread(centre, source);
    // Against the fall the gap stays open, or the pieces ahead would drop behind the candy and escape it.
    if (slot) Trample(*slot, side == slot->GetSideSlotHead());
  }
  SoundSFX::Play(SFXIndex::CandyBombRemove);
  Stop();
}

// Ends this roll and starts a large one in the same direction. The one cell stands for both cells
// that the large candy lets go.
Routine SmallCandyMixEffect::Merge(Side side, Ref<Slot> slot) {
  blast::ShakeCamera(candy_roll::kSecondsPerCell, 3);
  co_await NextFrame();
  Stop();
  if (!slot) co_return;

  const Vec2 position = slot->entity.Position();
  auto& large =
      *SpawnStringBlock::Spawn(SpawnStringBlockType::LargeCandyMixEffect, position)->Get<LargeCandyMixEffect>();
  // It only starts from the cell; a piece that has just fallen in keeps its place there.
  large.parentSlot = slot->slotForChip;
  large.Rolling(side, slot, slot);
}

// Either holds the cell until the effect finishes, or keeps its pieces from falling for 0.2 s.
void SmallCandyMixEffect::Trample(Slot& slot, bool untilTheEnd) {
  if (untilTheEnd) {
    HoldCell(&slot);
  } else {
    slot.PauseGravity(kSlotDropLockTime);
  }
}

// A null effect is stored and otherwise ignored, so a roll without its extra object still works.
void SmallCandyMixEffect::Carry(Entity* effect) {
  objMixAddEffect = Keep(effect);
  if (effect == nullptr) return;
  effect->SetParent(objRollingCandy, false);
  effect->SetLocalPosition({});
}

// The position is read while the candy is still out. What it carries goes back before the candy,
// its parent.
void SmallCandyMixEffect::Stop() {
  GameMain::main->EventCounter();
  SpawnStringEffect::Show(SpawnStringEffectType::CandyCrush, objRollingCandy->Position(), candy_roll::kCrushEffectTime);
  Return(objMixAddEffect);
  Return(objRollingCandy);
  EndRolling();
}

void SmallCandyMixEffect::EndRolling() {
  Finish();
  SlotGravity::Reshading();
}

void SmallCandyAfterMixEffect::MakeAndRoll(SpawnStringEffectType makeRed, Side side) {
  SpawnStringEffect::ShowOfRun(makeRed, id, entity.Position(), kMakeTime);
  StartRoutine(RollAfter(kMakeTime, side));
}

// Puts off the real end until the special is done. Without a last cell there is nowhere to put
// one, and the roll just ends.
void SmallCandyAfterMixEffect::EndRolling() {
  if (!lastPositionSlot) {
    SmallCandyMixEffect::EndRolling();
    return;
  }
  const Ref<Chip> special =
      SpawnStringBlock::Spawn(GetAfterChipEffect(), lastPositionSlot->entity.Position())->Get<Chip>();
  // Both fields are set before `SetOffAndEnd`, because the special starts its work there.
  special->isCandyMix = true;
  special->parentSlot = lastPositionSlot->slotForChip;
  StartRoutine(SetOffAndEnd(special));
}

Routine SmallCandyAfterMixEffect::SetOffAndEnd(Ref<Chip> special) {
  co_await AfterEffect(special);
  // Named with its class on purpose: the virtual call would come back to the override and spawn
  // another special.
  SmallCandyMixEffect::EndRolling();
}

void SmallCandyHVBombMixEffect::CreateMix(Side side) {
  MakeAndRoll(SpawnStringEffectType::SmallCandyHVMixMakeRed, side);
}

void SmallCandyHVBombMixEffect::AfterRollingObjectCreate() {
  Carry(SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixLine(id));
}

SpawnStringBlockType SmallCandyHVBombMixEffect::GetAfterChipEffect() const {
  return SpawnStringBlockType::CandyAfterMixEffectHVBomb;
}

// Returns without waiting, so the roll ends as soon as the mix has been started.
Routine SmallCandyHVBombMixEffect::AfterEffect(Ref<Chip> special) {
  special->id = id;
  special.As<BombMixEffect>()->StartMixEffect();
  co_return;
}

void SmallCandySimpleBombMixEffect::CreateMix(Side side) {
  MakeAndRoll(SpawnStringEffectType::SmallCandyBombMixMakeRed, side);
}

void SmallCandySimpleBombMixEffect::AfterRollingObjectCreate() {
  Carry(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixLine(id));
}

SpawnStringBlockType SmallCandySimpleBombMixEffect::GetAfterChipEffect() const {
  return SpawnStringBlockType::CandyAfterMixEffectBomb;
}

// Runs the bomb's own destruction to its end and then waits another 0.8 s before the roll lets go.
Routine SmallCandySimpleBombMixEffect::AfterEffect(Ref<Chip> special) {
  special->id = id;
  co_await special->StartRoutine(special->DestroyChipFunction());
  co_await Seconds(kBombSettleTime);
}

void SmallCandyRainbowBombMixEffect::AfterRollingObjectCreate() {
  Carry(SpawnStringEffect::Spawn(SpawnStringEffectType::SmallCandyRainbowMixLine));
}

SpawnStringBlockType SmallCandyRainbowBombMixEffect::GetAfterChipEffect() const {
  return SpawnStringBlockType::RainbowChipMixEffect;
}

// The roll's id becomes the colour to clear; if it is `kNoColor`, the commonest one is taken.
// Waits frame by frame until the rainbow drops `destroingLock` or is gone.
Routine SmallCandyRainbowBombMixEffect::AfterEffect(Ref<Chip> special) {
  const Ref<BombMixEffect> rainbow = special.As<BombMixEffect>();
  rainbow->targetId = id;
  rainbow->StartMixEffect();
  while (rainbow && rainbow->destroingLock) co_await NextFrame();
}
