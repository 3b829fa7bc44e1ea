#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/input/pointer.h"

namespace Popup {

/// Catches presses beside the top popup, through the invisible image on its object.
class BlockingImage : public PointerTarget {
 public:
  void OnPointerDown(const PointerEvent&) override { PointerDownAction(); }

  Action<> PointerDownAction;
};

/// What is done to the scene behind a popup. Its object is kept just behind the top popup when it is that one's
/// sibling.
class PopupBackgroundEffect : public Component {
 public:
  virtual void SetActive(bool flag) = 0;
  virtual void SetActiveImmediately(bool flag) = 0;
  bool IsActive() const;

  Ref<RawImage> image;  ///< Over the whole screen, on a child of this object.
  double enabledDuration = 0.25;
  double disabledDuration = 0.25;
};

}  // namespace Popup

class PopupDarkEffect : public Popup::PopupBackgroundEffect {
 public:
  void SetActive(bool flag) override;
  void SetActiveImmediately(bool flag) override;

  Color enabledColor{0, 0, 0, 0.647};
  Color disabledColor = kClear;
};

/// Shows the world blurred, by having its camera draw into a small texture in place of the screen.
class PopupBlurEffect : public Popup::PopupBackgroundEffect {
 public:
  void SetActive(bool flag) override;
  void SetActiveImmediately(bool flag) override { SetActive(flag); }

  void Awake() override;
  void LateUpdate() override;

  std::shared_ptr<Material> material;  ///< With the blur shader.
  Ref<Camera> camera;                  ///< The main camera, when it is not set or has gone with its scene.

 private:
  std::shared_ptr<RenderTexture> sourceBlurTexture;
  std::shared_ptr<RenderTexture> horBlurTexture;
  std::shared_ptr<RenderTexture> targetBlurTexture;
};
