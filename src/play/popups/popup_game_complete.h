#pragma once

#include "core/popup/popup_base.h"

class TextEffectLevelComplete;

/// Announces a won level while its bonus phase begins, and closes by itself.
class PopupGameComplete : public Popup::PopupBase {
 public:
  void Show() override { StartRoutine(Present()); }

  /// From showing to the start of the lettering.
  static constexpr double kLetteringDelay = 0.25;

  Ref<TextEffectLevelComplete> levelCompleteEffect;

 private:
  Routine Present();
};
