/*
 * Runs the blast of a bomb that clears a row or a column. `DestroyChipFunction` hides the piece,
 * waits out the wind-up, leaves the cell and then hits one cell on both sides per step. What the
 * blast needs to know about the cell is copied before the piece leaves it.
 */
#include "pieces/kinds/line_bomb.h"

#include "board/cells/slot.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "pieces/blast.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kBlastEffectTime = 1.2;
constexpr double kWindUp = 0.2;
constexpr double kStepTime = 0.04;

}  // namespace

LineBomb::LineBomb(ChipType type) {
  chipType = type;
  aniType = IdleAnimationType::ColorHVBomb;
}

void LineBomb::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) { PlayParticles(); }

void LineBomb::ShowCreateEffect() {
  ShowMakeObject(chipType == ChipType::HBomb ? SpawnStringBlock::GetSpawnBlockObjectHBombMake(id)
                                             : SpawnStringBlock::GetSpawnBlockObjectVBombMake(id),
                 {.holds = GameMain::BlockDropDelayTime, .rests = 0.3});
}

Routine LineBomb::DestroyChipFunction() {
  const bool horizontal = chipType == ChipType::HBomb;
  // Reading the flag also resets it, so the centre is spared for this blast and not for a later
  // one.
  const bool hitsOwnCell = !std::exchange(sparesOwnCell, false);
  canMove = false;
  SetIsMatching(true);
  const BoardPosition centre = GetSlot()->Position();
  blast::Source first{.colorId = id, .paintsJelly = blast::HasJelly(centre)};
  // Each direction has a source of its own, so jelly met on one side does not carry over to the
  // other.
  blast::Source second = first;
  SoundSFX::PlayCap(SFXIndex::HVBombRemoveRand1of2);
  SetVisible(false);
  if (id != kNoColor) {
    const auto red = horizontal ? SpawnStringEffectType::HBombCrushRed : SpawnStringEffectType::VBombCrushRed;
    SpawnStringEffect::ShowOfRun(red, id, entity.Position(), kBlastEffectTime);
    co_await Seconds(kWindUp);
  }

  ParentRemove();
  GlobalEventObserver::InvokeTriggerSpecialBombEvent(chipType);
  const Side side = blast::FirstSide(horizontal);
  const Side opposite = Utils::MirrorSide(side);
  // Starts at 1 because the centre is dealt with after the loop; with the wind-up, step 1 falls at
  // 0.2 s and step 2 at 0.24 s.
  for (int i = 1; i < blast::LineLength(side); ++i) {
    blast::HitAndSpread(blast::Towards(centre, side, i), first, side);
    blast::HitAndSpread(blast::Towards(centre, opposite, i), second, opposite);
    co_await Seconds(kStepTime);
  }
  if (hitsOwnCell) blast::HitUnderPiece(centre);
  Despawn();
}
