/*
 * Points a camera at a screen-sized texture while enabled and hands it back to the screen when
 * disabled.
 */
#include "play/hud/camera_target_delegate.h"

#include "engine/draw/camera.h"
#include "engine/draw/render_texture.h"
#include "engine/ui/image.h"

void CameraTargetDelegate::OnEnable() {
  targetCamera->targetTexture = RenderTexture::Make(Screen::Width(), Screen::Height());
  targetCamera->clearColor = kClear;
  entity.Get<RawImage>()->texture = targetCamera->targetTexture;
}

void CameraTargetDelegate::OnDisable() {
  if (!targetCamera) return;
  targetCamera->targetTexture.reset();
  targetCamera->clearColor.reset();
}

void CameraTargetDelegate::OnScreenResized() {
  // The texture keeps the size it was made with, so a resize needs a new one.
  if (IsActiveAndEnabled()) OnEnable();
}

Tween CameraTargetDelegate::FadeOut(double seconds) {
  // Activated before the picture is faded.
  entity.SetActive(true);
  return tween::Fade(*entity.Get<RawImage>(), 0, seconds);
}
