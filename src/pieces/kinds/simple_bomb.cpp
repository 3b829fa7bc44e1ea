/*
 * Clears the cells around an area bomb. `DestroyChipFunction` takes the piece off its cell, waits
 * a frame, shows the effects, despawns the piece and then runs `Blast` on values copied
 * beforehand. `Blast` hits the centre, the arms and the corners, and finishes with what lies under
 * the centre.
 */
#include "pieces/kinds/simple_bomb.h"

#include "board/cells/slot.h"
#include "core/audio/sound_sfx.h"
#include "core/base/global_events.h"
#include "pieces/blast.h"
#include "pieces/spawn/spawn_string_block.h"
#include "pieces/spawn/spawn_string_effect.h"

namespace {

constexpr double kBlastEffectTime = 1;
constexpr int kArmLength = 2;
constexpr std::array kArms{Side::Right, Side::Left, Side::Top, Side::Bottom};
constexpr std::array kCorners{Side::TopRight, Side::BottomRight, Side::TopLeft, Side::BottomLeft};

// Jelly spreads outwards along each arm by itself.
void Blast(BoardPosition centre, const blast::Source& source) {
  blast::Hit(centre, source);
  // Four arms of two cells, four corners and the centre make 4 * 2 + 4 + 1 = 13 cells.
  for (const Side side : kArms) {
    blast::Source arm = source;
    for (int i = 1; i <= kArmLength; ++i) blast::HitAndSpread(blast::Towards(centre, side, i), arm, side);
  }
  for (const Side side : kCorners) {
    // A copy per corner keeps jelly found at one from reaching the next.
    blast::Source corner = source;
    const Side direction = SimpleBomb::FindRollingDirection(Utils::SideOffsetX(side), Utils::SideOffsetY(side));
    blast::HitAndSpread(blast::Towards(centre, side), corner, direction);
  }
  blast::HitUnderPiece(centre);
}

}  // namespace

SimpleBomb::SimpleBomb() {
  chipType = ChipType::SimpleBomb;
  aniType = IdleAnimationType::SimpleBomb;
}

void SimpleBomb::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) { PlayParticles(); }

void SimpleBomb::ShowCreateEffect() {
  ShowMakeObject(SpawnStringBlock::GetSpawnBlockObjectBombMake(id), {.scale = 1 / baseScale.x, .rests = 0.5});
}

Routine SimpleBomb::DestroyChipFunction() {
  canMove = false;
  SetIsMatching(true);
  // Cell and jelly state are read before `ParentRemove` takes the piece off its cell.
  const BoardPosition centre = GetSlot()->Position();
  const blast::Source source{.colorId = id, .paintsJelly = blast::HasJelly(centre)};
  ParentRemove();
  co_await NextFrame();

  SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
  SpawnStringEffect::ShowOfRun(SpawnStringEffectType::BombCrushRed, id, entity.Position(), kBlastEffectTime);
  if (isCandyMix) {
    SpawnStringEffect::ShowOfRun(SpawnStringEffectType::SmallCandyBombMixRemoveRed, id, entity.Position(),
                                 kBlastEffectTime);
  }
  Despawn();
  GlobalEventObserver::InvokeTriggerSpecialBombEvent(ChipType::SimpleBomb);
  Blast(centre, source);
}

Side SimpleBomb::FindRollingDirection(int offsetX, int offsetY) {
  if (offsetX == 0 && offsetY == 0) return Side::Null;
  // The longer offset wins: (2, -1) gives a lead of -1 and `Right`, (1, -2) gives 1 and `Bottom`,
  // and (1, 1) gives 0 and a coin toss between `Top` and `Right`.
  const int lead = std::abs(offsetY) - std::abs(offsetX);
  const bool vertical = lead == 0 ? Random::Range(0, 2) == 1 : lead > 0;
  if (vertical) return offsetY > 0 ? Side::Top : Side::Bottom;
  return offsetX > 0 ? Side::Right : Side::Left;
}
