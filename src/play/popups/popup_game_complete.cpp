#include "play/popups/popup_game_complete.h"

#include "play/popups/letterings.h"

Routine PopupGameComplete::Present() {
  canClose = false;
  levelCompleteEffect->entity.SetActive(false);
  co_await Seconds(kLetteringDelay);
  levelCompleteEffect->entity.SetActive(true);
  levelCompleteEffect->Play();
  co_await Seconds(3.2);
  CloseNow();
}
