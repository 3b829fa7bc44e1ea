#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/entity.h"

namespace engine {

class RenderTexture;

/// An orthographic view, centred on its entity, of the objects on one view layer.
class Camera : public Component {
 public:
  /// The enabled camera of view layer 0, or nothing.
  static Ref<Camera> Main();
  /// The enabled cameras, back to front. The list changes when a camera is enabled or disabled.
  static const std::vector<Ref<Camera>>& All();
  /// The enabled camera that shows an object, or nothing.
  static Ref<Camera> Showing(const Entity& object);

  /// Pixels are those of the target texture when there is one, else the screen's.
  Vec2 WorldToScreen(Vec2 worldPoint) const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 PixelSize() const;
  /// The part of the world in view.
  Rect View() const;

  /// Draws the present state into a texture, at once.
  void RenderInto(RenderTexture& texture) const;

  void OnEnable() override;
  void OnDisable() override;

  double orthographicSize = 270;  ///< Half the height of the view, in world units.
  int viewLayer = 0;
  int order = 0;  ///< Cameras with a higher order draw later and get the pointer first.
  std::optional<Color> clearColor;
  std::shared_ptr<RenderTexture> targetTexture;  ///< Drawn into in place of the screen.
};

}  // namespace engine
