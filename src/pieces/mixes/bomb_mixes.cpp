/*
 * Plays out the mixes of area and line bombs. The mix routines open on their cell, show an effect,
 * and after a delay hit the cells of their shape through `Crush`. What lies under their own cell
 * is left to `HitUnderPiece`, just before `Finish` ends the effect.
 */
#include "pieces/mixes/bomb_mixes.h"

#include "board/model/grid.h"
#include "core/audio/sound_sfx.h"
#include "pieces/blast.h"
#include "pieces/kinds/simple_bomb.h"
#include "pieces/spawn/spawn_string_effect.h"

Routine SimpleSimpleMixEffect::MixEffect() {
  constexpr int kReach = 2;
  co_await Open();
  SpawnStringEffect::Show(SpawnStringEffectType::BombBombMixCrush, entity.Position(), 2);
  co_await Seconds(0.5);

  SoundSFX::Play(SFXIndex::SimpleSimpleBombMix);
  for (int dy = -kReach; dy <= kReach; ++dy) {
    for (int dx = -kReach; dx <= kReach; ++dx) {
      // The 25 cells include the centre, where the offset (0, 0) gives `Side::Null`.
      Crush({centre.x + dx, centre.y + dy}, SimpleBomb::FindRollingDirection(dx, dy));
    }
  }
  co_await Seconds(1);
  blast::HitUnderPiece(centre);
  Finish();
}

Routine HVBombMixEffect::MixEffect() {
  constexpr double kEffectTime = 1.5;
  co_await Open();
  if (isCandyMix) {
    SpawnStringEffect::ShowOfRun(SpawnStringEffectType::SmallCandyHVMixRemoveRed, id, entity.Position(), kEffectTime);
  } else if (id != kNoColor) {
    SpawnStringEffect::Show(SpawnStringEffectType::HVBombMixCrush, entity.Position(), kEffectTime);
  }
  SoundSFX::Play(SFXIndex::HVBombMix);
  // The cell is held before `ParentRemove` gives it up, so nothing falls into it while the lines
  // run.
  HoldCell(GetSlot());
  ParentRemove();
  co_await Seconds(0.15);

  const RoutineHandle row = StartRoutine(RemoveLine(blast::FirstSide(true)));
  const RoutineHandle column = StartRoutine(RemoveLine(blast::FirstSide(false)));
  co_await row;
  co_await column;
  co_await Seconds(0.12);
  blast::HitUnderPiece(centre);
  Finish();
}

Routine HVBombMixEffect::RemoveLine(Side first) {
  const Side second = Utils::MirrorSide(first);
  for (int i = 1;; ++i) {
    const BoardPosition a = blast::Towards(centre, first, i);
    const BoardPosition b = blast::Towards(centre, second, i);
    // Stops when both ends are off the board, so the longer arm is finished: in a line of 9 with
    // the centre at 0, steps 1 to 8 run and step 9 stops.
    if (!IsInsideBoard(a.x, a.y) && !IsInsideBoard(b.x, b.y)) co_return;
    Crush(a, first);
    Crush(b, second);
    co_await Seconds(0.04);
  }
}

Routine BandMixEffect::MixEffect() {
  co_await Open();
  if (id != kNoColor) {
    const auto kind = horizontal ? SpawnStringEffectType::HBombBombMixCrush : SpawnStringEffectType::VBombBombMixCrush;
    SpawnStringEffect::Show(kind, entity.Position(), 1.6);
  }
  SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
  co_await Seconds(0.3);

  const Side first = blast::FirstSide(horizontal);
  const Side second = Utils::MirrorSide(first);
  const Side across = horizontal ? Side::Top : Side::Right;
  for (int i = 0; i < blast::LineLength(first); ++i) {
    for (int lane = -1; lane <= 1; ++lane) {
      const BoardPosition start = blast::Towards(centre, across, lane);
      // Step 0 hits the two side lanes level with the centre once and leaves out the centre
      // itself; from step 1 on, both directions hit three lanes, six cells a step.
      if (i > 0 || lane != 0) Crush(blast::Towards(start, first, i), first);
      if (i > 0) Crush(blast::Towards(start, second, i), second);
    }
    co_await Seconds(0.05);
  }
  blast::HitUnderPiece(centre);
  Finish();
}
