/*
 * Keeps the list of enabled cameras and maps between world units and pixels. Cameras add and
 * remove themselves as they are enabled and disabled, and the list is tidied and sorted each time
 * it is read. Both mappings go through `View`, so they stay each other's inverse.
 */
#include "engine/draw/camera.h"

#include <algorithm>

#include "engine/app/app.h"
#include "engine/base/run_static.h"
#include "engine/draw/render_texture.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& enabledCameras = RunStatic<std::vector<Ref<Camera>>>();

// When several cameras share a layer, the one with the lowest `order` wins.
Ref<Camera> OfViewLayer(int viewLayer) {
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->viewLayer == viewLayer) return camera;
  }
  return {};
}

}  // namespace

const std::vector<Ref<Camera>>& Camera::All() {
  // Dead cameras must go first, since the sort dereferences each handle and a dead one throws.
  std::erase_if(enabledCameras, [](const Ref<Camera>& camera) { return !camera; });
  // `order` is a plain field, so it may have changed since the camera was enabled.
  if (!std::ranges::is_sorted(enabledCameras, {}, &Camera::order)) {
    // Stable, so cameras of equal order stay in the order they were enabled.
    std::ranges::stable_sort(enabledCameras, {}, &Camera::order);
  }
  return enabledCameras;
}

Ref<Camera> Camera::Main() { return OfViewLayer(0); }

Ref<Camera> Camera::Showing(const Entity& object) { return OfViewLayer(object.EffectiveViewLayer()); }

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2{targetTexture->Width(), targetTexture->Height()} : Screen::Size();
}

Rect Camera::View() const {
  const Vec2 pixels = PixelSize();
  // The height is fixed and the width follows the pixels: 1920 x 1080 with the default 270 shows
  // 960 x 540 units.
  return Rect::Around(entity.Position(), Vec2{pixels.x / pixels.y, 1} * (2 * orthographicSize));
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
  const Rect view = View();
  return (worldPoint - view.min) / view.Size() * PixelSize();
}

Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const {
  const Rect view = View();
  return view.min + (screenPoint / PixelSize() * view.Size());
}

void Camera::RenderInto(RenderTexture& texture) const {
  if (Graphics::Current() != nullptr) Graphics::Current()->DrawCamera(*this, *texture.Surface());
}

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

}  // namespace engine
