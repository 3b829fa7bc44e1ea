/*
 * Shows one toast that is reused for every message: new text replaces the old and restarts the
 * wait. The free functions look for it below the popup system's add-on object and do nothing when
 * there is none.
 */
#include "core/popup/popup_lite_message.h"

#include "core/popup/popup_system.h"
#include "core/text/custom_localization.h"
#include "engine/ui/text.h"

namespace {

constexpr Vec2 kMargin{36, 18};  // Around the text.
constexpr double kFadeInSeconds = 0.35;
constexpr double kFadeOutSeconds = 0.5;

}  // namespace

void PopupLiteMessage::SetText(std::string_view messageString, double seconds) {
  CustomLocalization::Show(*messageText, messageString);
  // Measured after the new text is set. Content of 200 by 30 gives a box of 272 by 66.
  entity.SetSize(messageText->ContentSize() + kMargin * 2.0);
  // The previous message's fade-out would otherwise hide this one too early.
  fadeOutTween.Kill();
  entity.Parent()->SetActive(true);
  // Skipped while the toast is in or coming in. A message that arrives during the fade-out finds
  // the flag false and fades in again.
  if (!std::exchange(hasFadedIn, true)) tween::Fade(*canvasGroup, 1, kFadeInSeconds);
  fadeOutTween = tween::Fade(*canvasGroup, 0, kFadeOutSeconds)
                     .SetDelay(seconds)
                     .OnStart(this, [this] { hasFadedIn = false; })
                     .OnComplete(this, [this] { entity.Parent()->SetActive(false); });
}

void PopupLiteMessage::ForceClose() {
  if (!entity.ActiveInHierarchy()) return;
  entity.Parent()->SetActive(false);
  tween::Kill(*canvasGroup);
  hasFadedIn = false;
}

namespace PopupUtility {

Ref<PopupLiteMessage> GetPopupLiteMessage() {
  const Ref<Popup::PopupSystem> system = Popup::PopupSystem::Existing();
  if (!system || !system->addOnTransform) return {};
  return system->addOnTransform->GetInChildren<PopupLiteMessage>(true);
}

void OpenPopupLiteMesage(std::string_view messageString) {
  if (const Ref<PopupLiteMessage> toast = GetPopupLiteMessage()) toast->SetText(messageString);
}

void ForceClosePopupLiteMessage() {
  if (const Ref<PopupLiteMessage> toast = GetPopupLiteMessage()) toast->ForceClose();
}

}  // namespace PopupUtility
