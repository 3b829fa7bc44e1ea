/*
 * Swells an object and lets it shrink again, with one routine that serves repeated triggers.
 */
#include "play/hud/bonus_scale_animation.h"

void BonusScaleAnimation::Trigger() {
  superviseTime = 0;
  // Past the peak, time is mirrored to the same size on the rise: 0.8 becomes 0.2.
  if (animTime >= 0.5) animTime = 1 - animTime;
  if (!pulse.IsRunning()) pulse = StartRoutine(Pulse());
}

Routine BonusScaleAnimation::Pulse() {
  for (; superviseTime <= superviseExpiredTime; superviseTime += Time::Delta()) {
    animTime = std::min(animTime + speed, 1.0);
    entity.SetLocalScale(1 + curve.Evaluate(animTime) * bonusScale);
    co_await NextFrame();
  }
}
