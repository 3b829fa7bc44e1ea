/*
 * Moves a coin along a curve for one second and adds its value when it lands.
 */
#include "play/flow/thrown_bonus_coin.h"

#include "core/audio/audio_manager.h"
#include "core/util/utils.h"
#include "play/game_main.h"
#include "play/goals/throw_collect_item.h"

void ThrownBonusCoin::Play(Vec2 start, Vec2 end) { StartRoutine(MoveRoutine(start, end, 1)); }

Routine ThrownBonusCoin::MoveRoutine(Vec2 start, Vec2 end, double duration) {
  // From (0, 20) to (100, 60) the control point is (75, 210).
  const Vec2 control{Lerp(start.x, end.x, 0.75), std::max(start.y, end.y) + 150};
  for (double time = 0; time < duration; time += Time::Delta()) {
    const double progress = time / duration;
    entity.SetPosition(Utils::Bezier(progress, start, control, end));
    entity.SetLocalScale(0.6 + 0.65 * MidFlightBulge(progress));
    co_await NextFrame();
  }
  GameMain::main->AddBonusCoin(kValue);
  AudioManager::Play_SFX(AudioClipId::AddCoin);
  // Comes after the value is added, because the festival takes an inactive coin as settled.
  entity.SetActive(false);
}
