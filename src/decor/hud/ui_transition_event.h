#pragma once

#include "core/base/event_dispatcher.h"

namespace Decor {

/// What the views of the home scene tell `GameUITransitionDirector`, which alone shows and hides them.
enum class UITransitionEventId {
  ItemInfoOpen,
  ItemInfoUnlockConfirmed,
  ItemInfoUnlockFailed,
  ItemInfoClose,
  ShowVariant,
  ApplyOrExitVariant,
  ShowEdit,
  HideEdit,
  ShowRoomView,
  HideRoomView,
  ShowDialog,
  HideDialog,
};

inline void Notify(UITransitionEventId id) { EventDispatcher<UITransitionEventId>::Instance().NotifyEvent(id); }

}  // namespace Decor
