/*
 * Checks on every update whether the cracker stands in an exit cell, and then collects it once.
 */
#include "board/obstacles/oreo_cracker.h"

#include "board/cells/slot.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kLightTime = 0.5;

}  // namespace

OreoCracker::OreoCracker() {
  chipType = ChipType::OreoCracker;
  destroyable = false;
}

void OreoCracker::Update() {
  Chip::Update();
  const Slot* cell = GetSlot();
  if (destroying || cell == nullptr || !cell->bringDownEndSlot) return;
  if (!GameMain::main->isPlaying || AnimationAssistant::main->Swaping()) return;
  // Set at once, because Update can run again while Collect is still waiting for its next frame.
  destroying = true;
  StartRoutine(Collect());
}

Routine OreoCracker::Collect() {
  --GameMain::main->targetBringDownRemainCount;
  // The light needs the cell's position, so it comes before ParentRemove.
  SpawnStringEffect::Show(SpawnStringEffectType::BringDownEffectLight, GetSlot()->entity.Position(), kLightTime);
  ParentRemove();
  co_await NextFrame();
  GameMain::main->DecreaseCollect(CollectBlockType::OreoCracker, true);
  Despawn();
}
