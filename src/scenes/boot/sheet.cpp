/*
 * Eases a sheet in when it is enabled, then passes on one answer and destroys the sheet after a
 * short fade.
 */
#include "scenes/boot/sheet.h"

#include "core/popup/popup_base.h"
#include "engine/draw/renderer.h"
#include "engine/ui/button.h"

void SheetEntrance::OnEnable() {
  PopupAnimationUtility::AnimadeAlpha(*group, Ease::OutQuad, 0, 1, 0.15);
  PopupAnimationUtility::AnimateScale(*panel, Ease::OutBack, 0.8, 1, 0.25);
}

void Sheet::AnswerOn(Button& button, bool yes) {
  button.onClick.Add(this, [this, yes] { End(yes); });
}

void Sheet::End(bool yes) {
  // The first call switches the group off, so a second tap during the fade stops here and the
  // answer is given once.
  if (!std::exchange(group->interactable, false)) return;
  // Stops an entrance fade that is still running, which would otherwise work against the fade out.
  tween::Kill(*group);
  tween::Fade(*group, 0, 0.12).OnComplete(this, [this] { entity.Destroy(); });
  answer(yes);
}
