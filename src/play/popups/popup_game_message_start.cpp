/*
 * Waits, drops a banner with the level's goals, holds it and lifts it back to where it started.
 * Show remembers that start and Present times the stay.
 */
#include "play/popups/popup_game_message_start.h"

#include "play/popups/goal_list.h"

namespace {

constexpr double kDelayTime = 2;
constexpr double kDropTime = 0.5;
constexpr double kIdleTime = 1.5;
constexpr double kLiftTime = 0.5;

}  // namespace

void PopupGameMessageStart::Show() {
  sourcePos = bgTransform->AnchoredPosition();
  canClose = false;
  StartRoutine(Present());
}

Routine PopupGameMessageStart::Present() {
  bgTransform->SetActive(false);
  co_await Seconds(kDelayTime);
  bgTransform->SetActive(true);
  goals->Fill(GoalList::Count::Needed);
  tween::AnchoredMove(*bgTransform, targetPosition, kDropTime).SetEase(Ease::OutBack);
  // The wait covers the drop and the rest, 0.5 + 1.5 seconds, so closing begins 4 seconds after
  // Show.
  co_await Seconds(kDropTime + kIdleTime);
  CloseNow();
}

void PopupGameMessageStart::Close(bool forceDestroying) {
  // Stops what is left of Present and a drop still under way, so that neither moves the banner
  // against the lift.
  StopAllRoutines();
  tween::Kill(*bgTransform);
  const auto lifted = [this, forceDestroying] {
    TerminateInternal(forceDestroying);
    PostAnimateHideEvent();
  };
  tween::AnchoredMove(*bgTransform, sourcePos, kLiftTime).SetEase(Ease::InBack).OnComplete(this, lifted);
}
