#pragma once

#include <vector>

#include "core/prelude.h"

/// The shape of screen that rooms are drawn for: what it sees of a room, a wider screen sees too.
inline constexpr double kRoomAspect = 16.0 / 9;

/// How much of a room is in view. A screen of the room's shape sees `minCameraOrthoSize` of height above and below the
/// middle; a narrower one sees the same width, as far as `maxCameraOrthoSize` of height allows, and a wider one the
/// same height and more of the room's sides, so that whatever 16:9 shows whole, a wider screen shows whole.
struct CameraFit {
  double OrthographicSize(double aspect) const {
    if (aspect >= kRoomAspect) return minCameraOrthoSize;
    return std::min(minCameraOrthoSize * kRoomAspect / aspect, maxCameraOrthoSize);
  }

  double maxCameraOrthoSize = 35;
  double minCameraOrthoSize = 32.8125;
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
};
