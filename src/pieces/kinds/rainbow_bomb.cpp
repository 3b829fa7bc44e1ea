#include "pieces/kinds/rainbow_bomb.h"

#include "board/cells/slot.h"
#include "core/base/global_events.h"
#include "pieces/mixes/bomb_mix_effect.h"
#include "pieces/spawn/spawn_string_block.h"
#include "play/game_main.h"

RainbowBomb::RainbowBomb() {
  chipType = ChipType::RainbowBomb;
  aniType = IdleAnimationType::Rainbow;
}

void RainbowBomb::OnDespawned() {
  Chip::OnDespawned();
  // One that is merely cleared away with the board was not used.
  if (destroying) GlobalEventObserver::InvokeTriggerSpecialBombEvent(ChipType::RainbowBomb);
}

void RainbowBomb::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty prop) {
  PlayForDuration(*prop);
  if (!prop->isLoop) PlayParticles();
}

void RainbowBomb::ShowCreateEffect() {
  ShowMakeObject(SpawnStringBlock::Spawn(SpawnStringBlockType::RainbowBombMake),
                 {.holds = GameMain::BlockDropDelayTime, .rests = 0.55});
}

void RainbowBomb::TakeHit(int fromCrushId, Side /*crushDir*/) {
  Slot& slot = *GetSlot();
  const Vec2 position = entity.Position();
  HideChip(true);

  BombMixEffect& effect =
      *SpawnStringBlock::Spawn(SpawnStringBlockType::RainbowChipMixEffect, position)->Get<BombMixEffect>();
  slot.SetChip(&effect);
  effect.canMove = false;  // It never lands, and so keeps the board busy to its end.
  effect.targetId = fromCrushId;
  effect.StartMixEffect();
}
