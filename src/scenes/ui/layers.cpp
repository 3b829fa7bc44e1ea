/*
 * Gives a camera one number as both its layer and its order, and builds each canvas on a new
 * camera.
 */
#include "scenes/ui/layers.h"

namespace ui {

Camera& AddCamera(Entity& parent, int viewLayer) {
  auto& camera = parent.AddChild("camera").Add<Camera>();
  camera.viewLayer = camera.order = viewLayer;
  return camera;
}

Canvas& AddCanvas(Entity& parent, int viewLayer) {
  Camera& camera = AddCamera(parent, viewLayer);
  return parent.AddChild("canvas").Add<Canvas>(camera);
}

}  // namespace ui
