/*
 * Sends what has been rescued to the goal. A friend shows its freeing for a second and throws a
 * separate collect effect before its block vanishes, while a ConnectionObj leaves its cell at once
 * and flies itself.
 */
#include "board/obstacles/rescue_friend.h"

#include "board/board_manager.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kCheerTime = 1;
constexpr double kThrowDelay = 0.1;

}  // namespace

void RoadsideBlock::Initialize() {
  OccupyCell();
  slot->RockCandyRemove();
}

void RescueFriend::Initialize() {
  RoadsideBlock::Initialize();
  aniType = IdleAnimationType::RescueFriend;
  ++BoardManager::main->remainRescueFriendInBoard;
}

void RescueFriend::Rescue() {
  if (destroying) return;
  // Set together with the count, so that a second call cannot lower remainRescueFriendInBoard
  // twice for one friend.
  destroying = true;
  --BoardManager::main->remainRescueFriendInBoard;
  StartRoutine(FlyToGoal());
}

Routine RescueFriend::FlyToGoal() {
  // Held until the routine ends, so it also covers the one-second wait before the throw.
  const BusyHold busy(&GameMain::matching);
  GameMain::main->PrevThrowCollectItem(CollectBlockType::RescueFriend);
  Utils::DisableAllSpriteRenderer(&entity);
  SoundSFX::Play(SFXIndex::RescueBlockRemove);
  SpawnStringEffect::Show(SpawnStringEffectType::RescueFriendCrush, entity.Position(), kCheerTime);
  const Ref<Entity> freed = SpawnStringEffect::Spawn(SpawnStringEffectType::RescueFriendCollect, entity.Position());

  co_await Seconds(kCheerTime);
  GameMain::main->ThrowCollectItem(*freed, CollectBlockType::RescueFriend, kThrowDelay);
  Vanish();
}

void ConnectionObj::Rescue() {
  if (destroying) return;
  LeaveCell();
  GameMain::main->PrevThrowCollectItem(CollectBlockType::FerrowConnect);
  GameMain::main->ThrowCollectItem(entity, CollectBlockType::FerrowConnect, kThrowDelay);
}
