/*
 * Waits in `Update` until the piece rests on an unblocked exit during play with no swap under way,
 * then starts `Collect`. That routine lowers the goal count at once, hides the piece behind the
 * light, and later sends a separate item object to the goal panel before the piece is despawned.
 */
#include "pieces/kinds/bring_down_chip.h"

#include "board/cells/slot.h"
#include "pieces/animation/animation_assistant.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {
constexpr double kSwallowTime = 0.5;
}

BringDownChip::BringDownChip() {
  chipType = ChipType::BringDown;
  destroyable = false;
}

void BringDownChip::Update() {
  Chip::Update();
  const Slot* slot = GetSlot();
  if (destroying || move || slot == nullptr || !slot->bringDownEndSlot) return;
  if (slot->block)
    return;  // A rail has brought it here under slime or a lock, which must not be left covering nothing.
  if (!GameMain::main || !GameMain::main->isPlaying) return;
  if (AnimationAssistant::main && AnimationAssistant::main->Swaping()) return;
  // Set before the routine starts, so the next `Update` returns early and the goal count drops
  // once per piece.
  destroying = true;
  StartRoutine(Collect());
}

Routine BringDownChip::Collect() {
  --GameMain::main->targetBringDownRemainCount;
  GameMain::main->PrevThrowCollectItem(CollectBlockType::BringDown);
  canMove = false;
  SetIsMatching(true);
  SetVisible(false);

  const Vec2 exit = GetSlot()->entity.Position();
  SpawnStringEffect::Show(SpawnStringEffectType::BringDownEffectLight, exit, kSwallowTime);
  const Ref<Entity> item = Keep(SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow(static_cast<int>(spriteType)));
  item->SetPosition(exit).SetLocalScale(baseScale);
  co_await Seconds(kSwallowTime);

  ParentRemove();
  co_await NextFrame();
  // The item outlives the piece, so the piece gives up its hold before `Despawn`.
  Release(item);
  GameMain::main->ThrowCollectItem(*item, CollectBlockType::BringDown);
  Despawn();
}
