/*
 * Flies a goal item to its icon. `SetupAnimation` stores both ends before `Prepare`, which derives
 * the curve and sizes from them, and `FlyToTarget` then calls `Pose` each frame with the share
 * flown. Removing and counting the item is left to `GameMain::LandAfter`, which keeps its own
 * time.
 */
#include "play/goals/throw_collect_item.h"

#include <cmath>

#include "core/util/utils.h"
#include "engine/draw/sprite_renderer.h"

namespace {

constexpr double kSwell = 0.4;
constexpr double kGingerSwell = 0.25;
constexpr double kGingerIconHeight = 60;

}  // namespace

// A parabola: a quarter of the way gives 1 - 0.25 = 0.75.
double MidFlightBulge(double progress) { return 1 - (2 * progress - 1) * (2 * progress - 1); }

void ThrowCollectItem::SetupAnimation(Vec2 begin, Vec2 target, double duration, double delayTime) {
  beginPosition = begin;
  targetPosition = target;
  Prepare(duration);
  StartRoutine(FlyToTarget(duration, delayTime));
}

Routine ThrowCollectItem::FlyToTarget(double duration, double delayTime) {
  co_await Seconds(delayTime);
  for (double elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    // Capped at 1 so that a long last frame still ends exactly on the target. With a duration of
    // zero the loop is skipped, which also avoids the division.
    Pose(std::min(elapsed / duration, 1.0));
    co_await NextFrame();
  }
}

void ThrowCollectItem::MoveAlongCurve(double progress) {
  MoveTo(Utils::Bezier(progress, beginPosition, controlPosition, targetPosition));
}

void ThrowCollectItem::MoveTo(Vec2 position) {
  entity.SetPosition(position);
  // Items that cross keep one order, so they do not flicker.
  entity.depth = -0.01 * (position.x + position.y) - 5;
}

void ThrownCollectCandy::Prepare(double duration) {
  controlPosition = Lerp(targetPosition, beginPosition, 0.35) + Vec2(0, 275);
  // Rounding to whole seconds gives whole turns, so the item lands upright: 0.7 s gives 720
  // degrees, while 0.4 s gives no spin.
  totalRotation = std::nearbyint(duration) * 720;
}

void ThrownCollectCandy::Pose(double progress) {
  MoveAlongCurve(progress);
  entity.SetLocalScale(1 + kSwell * MidFlightBulge(progress)).SetLocalRotation(totalRotation * progress);
}

void ThrownCollectLiteChip::Prepare(double) { controlPosition = beginPosition + Vec2(0, 225); }

void ThrownCollectLiteChip::Pose(double progress) {
  MoveAlongCurve(progress);
  entity.SetLocalScale(1 + kSwell * MidFlightBulge(progress));
}

void ThrownCollectGinger::Prepare(double) {
  controlPosition = Lerp(targetPosition, beginPosition, 0.7) + Vec2(0, 150);
  startScale = entity.LocalScale().x;
  const Ref<SpriteRenderer> picture = entity.GetInChildren<SpriteRenderer>();
  const double height = picture ? picture->WorldBounds().Size().y : 0;
  // Scales the picture to the icon's height: 120 high at scale 1 ends at 0.5. With no picture or
  // no height it keeps its scale, which avoids dividing by zero.
  targetScale = height > 0 ? startScale * kGingerIconHeight / height : startScale;
}

void ThrownCollectGinger::Pose(double progress) {
  MoveAlongCurve(progress);
  const double peak = startScale * (1 + kGingerSwell);
  // The base switches at the midpoint, where the bulge is 1 and both bases yield the peak, so the
  // size does not jump.
  entity.SetLocalScale(Lerp(progress < 0.5 ? startScale : targetScale, peak, MidFlightBulge(progress)));
}

void ThrownCollectBringdown::Pose(double progress) {
  MoveTo(Lerp(beginPosition, targetPosition, Eased(Ease::OutQuad, progress)));
}
