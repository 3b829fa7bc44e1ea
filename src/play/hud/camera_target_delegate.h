#pragma once

#include "core/prelude.h"

/// Shows what a camera sees on its object's `RawImage`, so that the whole view can be faded as one picture. That costs
/// a full-screen layer, so the camera draws straight to the screen while this object is inactive.
class CameraTargetDelegate : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnScreenResized() override;

  /// Takes over the camera and fades what it sees to nothing.
  Tween FadeOut(double seconds);

  Ref<Camera> targetCamera;
};
