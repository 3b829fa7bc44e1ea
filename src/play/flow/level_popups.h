#pragma once

#include "core/popup/popup_system.h"

/// Opens a popup of the level's flow in place of the one that is showing. It cannot be tapped away.
inline Ref<Popup::PopupBase> OpenLevelPopup(PopupType type, bool backgroundEffect = true) {
  return Popup::PopupSystem::Instance().ShowPopup(type, Popup::CurrentPopupBehaviour::Close, false, backgroundEffect);
}
