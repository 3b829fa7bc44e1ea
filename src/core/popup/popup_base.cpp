/*
 * Gives popups their way in, their way out and their end. An `AnimatedPopup` that closes raises
 * its first hide event, fades and shrinks, calls `TerminateInternal`, and raises its second hide
 * event last.
 */
#include "core/popup/popup_base.h"

#include "core/popup/popup_system.h"
#include "engine/draw/renderer.h"

using PopupAnimationUtility::AnimadeAlpha;
using PopupAnimationUtility::AnimateScale;

namespace Popup {
namespace {

constexpr double kScaleInSeconds = 0.25;
constexpr double kFadeOutSeconds = 0.1;

}  // namespace

void PopupBase::Awake() { canvasGroup = entity.GetOrAdd<CanvasGroup>(); }

void PopupBase::CloseInternal() {
  // A popup that is already on its way out must not take the one below with it.
  if (PopupSystem::Instance().IsOpen(*this)) PopupSystem::Instance().ClosePopup();
}

void PopupBase::TerminateInternal(bool forceDestroying) {
  if (forceDestroying) {
    entity.Destroy();
  } else {
    entity.SetActive(false);
  }
  // Told after the destroy or hide, so the system can already see that this popup is ending and
  // drop its entry.
  if (const Ref<PopupSystem> system = PopupSystem::Existing()) system->OnPopupTerminate();
}

void PopupBase::ScaleIn(std::function<void()> shown, double startScale) {
  // Stays false until the growth ends, so `ClosePopup` refuses in between unless `CloseNow` sets
  // it.
  canClose = false;
  // A fade left over from an earlier hide would pull the alpha set below back to 0.
  tween::Kill(*canvasGroup);
  canvasGroup->alpha = 1;
  AnimateScale(ScaledPart(), Ease::OutBack, startScale, 1, kScaleInSeconds).OnComplete(this, [this, shown] {
    canClose = true;
    if (shown) shown();
  });
}

void PopupBase::FadeOut(bool forceDestroying, std::function<void()> ended) {
  AnimadeAlpha(*canvasGroup, Ease::Linear, 1, 0, kFadeOutSeconds);
  // Both tweens last 0.1 seconds, but only this one carries the ending, so it runs once.
  AnimateScale(ScaledPart(), Ease::OutQuart, 1, 0.8, kFadeOutSeconds).OnComplete(this, [this, forceDestroying, ended] {
    TerminateInternal(forceDestroying);
    if (ended) ended();
  });
}

void AnimatedPopup::Close(bool forceDestroying) {
  PreAnimateHideEvent();
  FadeOut(forceDestroying, [this] { PostAnimateHideEvent(); });
}

}  // namespace Popup

namespace PopupAnimationUtility {

Tween AnimateScale(Entity& target, Ease ease, double startScale, double targetScale, double duration, double delayTime,
                   bool doKill) {
  if (doKill) tween::Kill(target);
  target.SetLocalScale(startScale);
  // A negative delay counts as none: -1 becomes 0.
  return tween::Scale(target, targetScale, duration).SetEase(ease).SetDelay(std::max(delayTime, 0.0));
}

Tween AnimadeAlpha(CanvasGroup& canvasGroup, Ease ease, double sourceAlpha, double targetAlpha, double duration,
                   double delayTime, bool doKill) {
  if (doKill) tween::Kill(canvasGroup);
  canvasGroup.alpha = sourceAlpha;
  return tween::Fade(canvasGroup, targetAlpha, duration).SetEase(ease).SetDelay(std::max(delayTime, 0.0));
}

}  // namespace PopupAnimationUtility
