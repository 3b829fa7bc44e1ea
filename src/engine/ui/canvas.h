#pragma once

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"

namespace engine {

/// The root of an interface. It keeps its entity's rectangle over the whole view of a camera, so what is on it also
/// has a world position, and its tree draws in order on that camera's view layer.
class Canvas : public SortingGroup {
 public:
  /// The canvas is never smaller than this: it grows wider on a wide screen and taller on a narrow one.
  static constexpr Vec2 kReferenceResolution{960, 540};

  /// Set the camera's view layer and size first.
  explicit Canvas(Ref<Camera> camera, Sorting sorting = {SortingLayer::UI});

  /// Screen pixels per canvas unit.
  static double ScaleFactor();

  /// Follows the camera now; it does so by itself late in every frame.
  void Fit();

  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void OnScreenResized() override { Fit(); }

  Ref<Camera> camera;
};

}  // namespace engine
