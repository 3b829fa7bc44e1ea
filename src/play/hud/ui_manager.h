#pragma once

#include "core/base/singleton.h"
#include "core/prelude.h"

/// A signal for whoever has a booster armed, and three actions for a developer's buttons.
class UIManager : public ComponentSingleton<UIManager> {
 public:
  void CancelBooster() const { eventCancelBooster(); }

  static void hackCoin();
  static void hackGem();
  static void testEvent();

  Event<> eventCancelBooster;
};
