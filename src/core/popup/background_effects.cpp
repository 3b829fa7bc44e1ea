/*
 * Switches the two effects behind a popup: one fades the colour of a full-screen image, the other
 * sends the camera's picture through a blur and shows the result.
 */
#include "core/popup/background_effects.h"

#include "core/popup/blur.h"
#include "engine/draw/camera.h"
#include "engine/ui/image.h"

bool Popup::PopupBackgroundEffect::IsActive() const { return image->entity.ActiveSelf(); }

void PopupDarkEffect::SetActive(bool flag) {
  // A fade-out still running would otherwise hide the image at its end, after it had been shown
  // again.
  tween::Kill(*image);
  if (flag) {
    image->entity.SetActive(true);
    image->SetEnabled(true);
    image->color = disabledColor;
    tween::Tint(*image, enabledColor, enabledDuration);
  } else {
    image->color = enabledColor;
    tween::Tint(*image, disabledColor, disabledDuration).OnComplete(this, [this] { image->entity.SetActive(false); });
  }
}

void PopupDarkEffect::SetActiveImmediately(bool flag) {
  tween::Kill(*image);
  image->color = flag ? enabledColor : disabledColor;
  // A transparent layer over the whole screen would cost as much to draw as a visible one.
  image->SetEnabled(flag);
}

void PopupBlurEffect::Awake() {
  sourceBlurTexture = blur::MakeQuarterScreenTexture();
  horBlurTexture = blur::MakeQuarterScreenTexture();
  targetBlurTexture = blur::MakeQuarterScreenTexture();
  // Off until the effect is shown, so `LateUpdate` does not blur for nothing.
  SetEnabled(false);
}

void PopupBlurEffect::SetActive(bool flag) {
  if (!camera) camera = Camera::Main();
  // Null gives the camera back to the screen.
  if (camera) camera->targetTexture = flag ? sourceBlurTexture : nullptr;
  image->entity.SetActive(flag);
  image->texture = targetBlurTexture;
  image->color = {0.9, 0.9, 0.9, 1};
  SetEnabled(flag);
}

void PopupBlurEffect::LateUpdate() { blur::Apply(*sourceBlurTexture, *horBlurTexture, *targetBlurTexture, *material); }
