#include "engine/ui/canvas.h"

#include "engine/app/app.h"

namespace engine {
namespace {

/// The largest scale at which the reference resolution still fits into `size`.
double FittingScale(Vec2 size) {
  const Vec2 ratio = size / Canvas::kReferenceResolution;
  return std::min(ratio.x, ratio.y);
}

}  // namespace

Canvas::Canvas(Ref<Camera> camera, Sorting sorting) : SortingGroup(sorting), camera(camera) { Fit(); }

double Canvas::ScaleFactor() { return FittingScale(Screen::Size()); }

void Canvas::Fit() {
  if (!camera) return;
  // From the camera's size, not its view: that would round differently wherever a shake has put the camera.
  const Vec2 view = Vec2{Screen::Aspect(), 1} * camera->orthographicSize * 2.0;
  const double scale = FittingScale(view);
  entity.viewLayer = camera->viewLayer;
  entity.SetSize(view / scale).SetLocalScale(scale).SetPosition(camera->entity.Position());
}

}  // namespace engine
