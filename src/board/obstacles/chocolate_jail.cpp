#include "board/obstacles/chocolate_jail.h"

#include "board/cells/slot.h"
#include "core/audio/sound_sfx.h"
#include "core/util/utils.h"
#include "play/game_main.h"

namespace {

constexpr double kBreakTime = 0.5;

}  // namespace

void ChocolateJail::Initialize() {
  OccupyCell();
  aniType = IdleAnimationType::ChocolateJail;
}

void ChocolateJail::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (destroying || !TakeHitOncePerEvent()) return;
  destroying = true;
  SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
  Utils::DisableAllSpriteRenderer(&entity);
  ShowCrushEffect();
  GameMain::main->DecreaseCollect(CollectBlockType::ChocolateJail, true);
  StartRoutine(BreakOpen());
}

// The lock stays in its cell while it breaks, so the gem under it cannot fall early.
Routine ChocolateJail::BreakOpen() {
  const BusyHold busy(&GameMain::matching);
  co_await Seconds(kBreakTime);
  LeaveCell();
  GameMain::main->CheckRescueGingerMan(slot->x, slot->y);
  entity.Destroy();
}
