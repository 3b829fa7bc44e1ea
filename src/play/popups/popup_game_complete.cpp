#include "play/popups/popup_game_complete.h"

#include "core/popup/popup_system.h"
#include "core/util/execute_utility.h"
#include "play/popups/letterings.h"

Routine PopupGameComplete::Present() {
  canClose = false;
  levelCompleteEffect->entity.SetActive(false);
  co_await Seconds(kLetteringDelay);
  levelCompleteEffect->entity.SetActive(true);
  levelCompleteEffect->Play();
  // The dim lifts with the last letters, rather than staying behind them until the popup closes.
  ExecuteUtility::ExecuteAfterSeconds(this, levelCompleteEffect->LastLiftStart(), [this] {
    Popup::PopupSystem& popups = Popup::PopupSystem::Instance();
    if (popups.Top().Get() == this) popups.ForceBackgroundEffectActive(false);
  });
  co_await Seconds(3.2);
  CloseNow();
}
