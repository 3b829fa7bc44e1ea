/*
 * Bursts ordinary pieces and runs the chameleon's colour change. After a turn `ChangeChameleons`
 * calls `DoDynamic` on the board's simple chips, which starts a `ChangeColor` routine for a
 * chameleon, and then waits for those routines and for the game to become idle. The idle object a
 * chameleon wears is handed back when the piece bursts.
 */
#include "pieces/kinds/simple_chip.h"

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "engine/motion/animator.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr int kExtraMoves = 5;
constexpr double kCrushEffectTime = 1;
constexpr double kColorChangeEffectTime = 1;
constexpr double kColorChangeDelay = 0.6;
constexpr Vec2 kColorChangeOffset{0, -22};

}  // namespace

void SimpleChip::OnDespawned() {
  Chip::OnDespawned();
  // The piece may be spawned again, so its chameleon state must not carry over to the next use.
  subType = SimpleChipSubType::None;
  aniType = IdleAnimationType::None;
  ObjChameleonIdle = nullptr;
}

void SimpleChip::PlayIdleAnimation(IdleAnimationType /*type*/, SharedAnimationProperty /*prop*/) {
  if (!ObjChameleonIdle) return;
  if (const Ref<Animator> idle = ObjChameleonIdle->GetInChildren<Animator>()) idle->Play(std::string(idle->State()));
}

Routine SimpleChip::DestroyChipFunction() {
  canMove = false;
  SetIsMatching(true);
  if (increaseMoveCount) GameMain::main->IncreaseMoveCount(kExtraMoves);
  SetVisible(false);
  Return(std::exchange(ObjChameleonIdle, nullptr));
  // A piece that a goal wants flies off whole instead of bursting.
  if (!isCollected) {
    SpawnStringEffect::ShowOfRun(SpawnStringEffectType::SimpleChipCrushRed, id, entity.Position(), kCrushEffectTime);
  }
  co_await Seconds(GameMain::BlockDropDelayTime);
  Despawn();
}

void SimpleChip::SetPowerupChameleon() {
  subType = SimpleChipSubType::Chameleon;
  aniType = IdleAnimationType::Chameleon;
  // A repeated call keeps the idle object already worn instead of stacking a second one.
  if (ObjChameleonIdle) return;
  ObjChameleonIdle = Keep(SpawnStringEffect::Spawn(SpawnStringEffectType::ChameleonChipIdle));
  if (!ObjChameleonIdle) return;
  ObjChameleonIdle->SetParent(&entity, false);
  ObjChameleonIdle->SetLocalPosition({});
}

void SimpleChip::DoDynamic() {
  if (subType != SimpleChipSubType::Chameleon || destroying || colorChange.IsRunning()) return;
  colorChange = StartRoutine(ChangeColor());
}

Routine SimpleChip::ChangeColor() {
  ++GameMain::main->chameleonColorChanged;
  SpawnStringEffect::Show(SpawnStringEffectType::ChameleonChipAction, entity.Position() + kColorChangeOffset,
                          kColorChangeEffectTime);
  SoundSFX::PlayCap(SFXIndex::ChameleonChangeColor);
  co_await Seconds(kColorChangeDelay);

  // The piece may have left its cell or been hit during the 0.6 s wait, so both are checked again.
  const Slot* slot = GetSlot();
  if (slot == nullptr || destroying) co_return;
  BoardManager& board = *BoardManager::main;
  // Its present colour is excluded, so the change gives a different one.
  board.AddPowerup(slot->x, slot->y, Powerup::Chameleon, board.boardData->GetRandomChipExceptOneColor(id));
}

Routine SimpleChip::ChangeChameleons() {
  std::vector<RoutineHandle> changes;
  for (const Ref<Slot>& slot : BoardManager::main->AllSlots()) {
    const Ref<SimpleChip> chip = slot->GetChip().As<SimpleChip>();
    if (!chip) continue;
    chip->DoDynamic();
    // Catches a change that was already running as well as one just started.
    if (chip->colorChange.IsRunning()) changes.push_back(chip->colorChange);
  }
  if (changes.empty()) co_return;

  // The changes run side by side, so awaiting them in turn lasts about as long as the slowest, not
  // their sum.
  for (const RoutineHandle& change : changes) co_await change;
  co_await GameMain::main->WaitForIdle();
}
