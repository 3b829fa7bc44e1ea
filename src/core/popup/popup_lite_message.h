#pragma once

#include <string_view>

#include "core/popup/popup_base.h"

/// The toast: one line that fades in over everything and out again, outside the popup stack.
/// Its parent object is what is switched on and off.
class PopupLiteMessage : public Popup::PopupBase {
 public:
  static constexpr double kUsualSeconds = 2;

  void SetText(std::string_view messageString, double seconds = kUsualSeconds);
  void ForceClose();

  Ref<Text> messageText;

 private:
  Tween fadeOutTween;
  bool hasFadedIn = false;  ///< Or is fading in; false again once it fades out.
};

namespace PopupUtility {

/// Takes the text itself, not a key.
void OpenPopupLiteMesage(std::string_view messageString);
void ForceClosePopupLiteMessage();
Ref<PopupLiteMessage> GetPopupLiteMessage();

}  // namespace PopupUtility
