#pragma once

#include "core/popup/popup_system.h"

/// Opens a popup of the level's flow in place of the one that is showing. It cannot be tapped away.
inline Ref<Popup::PopupBase> OpenLevelPopup(PopupType type, bool backgroundEffect = true) {
  Popup::PopupSystem& popups = Popup::PopupSystem::Instance();
  if (!popups.popupTable.contains(type)) return {};
  return popups.ShowPopup(type, Popup::CurrentPopupBehaviour::Close, false, backgroundEffect);
}
