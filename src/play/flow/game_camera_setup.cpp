/*
 * Gives the scene's camera and the effect camera one shared view size, on Awake and after each
 * resize.
 */
#include "play/flow/game_camera_setup.h"

#include "engine/draw/camera.h"

namespace {

constexpr double kNarrowAspect = 4.0 / 3;

}  // namespace

double GameCameraSetup::SizeFor(double aspect) const {
  // A still narrower screen keeps the same width in view.
  if (aspect < kNarrowAspect) return maxSize * kNarrowAspect / aspect;
  // At 16:9 the power is about 0.78 and the size about 341; from 7:3 on it stays at minSize.
  return Lerp(maxSize, minSize, std::pow(Clamp01(aspect - kNarrowAspect), 0.3));
}

void GameCameraSetup::Awake() {
  entity.SetLocalPosition(entity.LocalPosition() - Vec2(7, 0));
  OnScreenResized();
}

void GameCameraSetup::OnScreenResized() {
  entity.Get<Camera>()->orthographicSize = effectCamera->orthographicSize = SizeFor(Screen::Aspect());
}
