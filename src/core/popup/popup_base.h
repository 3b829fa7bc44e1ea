#pragma once

#include <any>

#include "core/popup/popup_type.h"
#include "core/prelude.h"

namespace Popup {

/// The component on the root of every popup. A subclass that overrides `Awake` calls this one first.
class PopupBase : public Component {
 public:
  virtual bool CanClose() const { return canClose; }
  /// The popup has become visible, for the first time or after it was hidden.
  virtual void Show() {}
  /// Ends the popup at once; an override plays an animation and then calls `TerminateInternal`.
  virtual void Close(bool forceDestroying) { TerminateInternal(forceDestroying); }

  /// Asks the popup system to close the top popup: what a close button does.
  void CloseInternal();
  /// The same, even while it is still opening: for a popup whose work is done.
  void CloseNow() {
    canClose = true;
    CloseInternal();
  }
  /// Destroys the popup, or only hides it.
  void TerminateInternal(bool forceDestroying);

  void Awake() override;

  /// Set by whoever opens the popup, and raised by the popups that have them.
  Action<> PostAnimateShowEvent;
  Action<> PreAnimateHideEvent;
  Action<> PostAnimateHideEvent;
  Action<const std::any&> AcceptEvent;
  Action<const std::any&> DenyEvent;

  Ref<CanvasGroup> canvasGroup;  ///< On the root; added when the template has none.
  Ref<Entity> scaledPart;        ///< What `ScaleIn` and `FadeOut` scale; the root when it is not set.
  bool canClose = false;
  PopupType type = PopupType::None;

 protected:
  /// The usual way in: opaque, growing with a bounce, and closable when that ends, at which `shown` runs.
  void ScaleIn(std::function<void()> shown = {}, double startScale = 0.25);
  /// The usual way out: a short fade and shrink, then `TerminateInternal`, then `ended`.
  void FadeOut(bool forceDestroying, std::function<void()> ended = {});

 private:
  Entity& ScaledPart() const { return scaledPart ? *scaledPart : entity; }
};

/// A popup that comes and goes in the usual way, and raises both of its hide events.
class AnimatedPopup : public PopupBase {
 public:
  void Show() override { ScaleIn(); }
  void Close(bool forceDestroying) override;
};

}  // namespace Popup

/// Both set the start value at once and return the tween.
namespace PopupAnimationUtility {

Tween AnimateScale(Entity& target, Ease ease, double startScale, double targetScale, double duration,
                   double delayTime = 0, bool doKill = true);
Tween AnimadeAlpha(CanvasGroup& canvasGroup, Ease ease, double sourceAlpha, double targetAlpha, double duration,
                   double delayTime = 0, bool doKill = true);

}  // namespace PopupAnimationUtility
