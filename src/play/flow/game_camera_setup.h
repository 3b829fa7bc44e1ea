#pragma once

#include "core/prelude.h"

/// Sizes the camera on its object so that a full board fits, with room for the interface on both sides.
class GameCameraSetup : public Component {
 public:
  /// Half the height of the view on a screen of this shape.
  double SizeFor(double aspect) const;

  void Awake() override;
  void OnScreenResized() override;

  double minSize = 325;
  double maxSize = 400;
  Ref<Camera> effectCamera;
};
