#pragma once

#include <vector>

#include "core/prelude.h"

/// How much of a room is in view: the width that the widest screen sees, as far as the room is tall enough for it.
struct CameraFit {
  double OrthographicSize(double aspect) const {
    return std::min(maxCameraRatio.x / maxCameraRatio.y * minCameraOrthoSize / aspect, maxCameraOrthoSize);
  }
  /// How far the room is raised on a screen wider than 16:9, which sees less of its height: three sixteenths of what
  /// it loses. At 21:9 the HUD's two bars leave the icons a band only a little taller than the one they may stand in,
  /// and that lift puts it midway, so that the lowest pins clear the buttons along the bottom by as much as the
  /// highest ones clear the balances along the top.
  double RoomLift(double aspect) const {
    return std::max(0.0, (OrthographicSize(16.0 / 9) - OrthographicSize(aspect)) * 3 / 16);
  }

  double maxCameraOrthoSize = 35;
  Vec2 maxCameraRatio{21, 9};
  double minCameraOrthoSize = 25;
};

/// On a room that wants another fit than the scene's.
class RoomFitScreen : public Component {
 public:
  CameraFit fit;
};

/// Fits cameras to the screen, and again whenever it is resized.
class CameraSetup : public Component {
 public:
  void Execute() const;
  void Execute(const CameraFit& values);

  void OnScreenResized() override { Execute(); }

  CameraFit fit;
  std::vector<Ref<Camera>> cameras;
  Ref<Entity> room;  ///< Raised by the fit's lift.
};
