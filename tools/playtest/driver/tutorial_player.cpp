/*
 * Plays a tutorial by watching its overlay: waits until the overlay shows its character or closes,
 * then turns the hand's animation into a tap or a drag.
 */
#include "playtest/driver/tutorial_player.h"

#include "engine/motion/animator.h"
#include "play/tutorial/tutorial_controller.h"
#include "play/tutorial/tutorial_manager.h"
#include "play/tutorial/tutorial_view.h"
#include "playtest/driver/driver.h"

using Match3::TutorialView;

namespace {

constexpr double kDragShare = 0.1;  ///< Of the screen's height: about a cell.

const TutorialView& View() { return *TutorialManager::Instance().tutorialView; }

}  // namespace

bool IsTutorialRunning() { return View().entity.ActiveSelf(); }

bool WaitForTutorialHint(Driver& driver) {
  // Closing counts as decided too, which is why the overlay is checked once more for the result.
  const auto isDecided = [] { return !IsTutorialRunning() || View().character->ActiveSelf(); };
  return (isDecided() || driver.RunUntil(isDecided, Match3::TutorialController::tutorialTimeout + 1)) &&
         IsTutorialRunning();
}

bool FollowTutorialStep(Driver& driver) {
  if (!WaitForTutorialHint(driver)) return false;

  const Entity& hand = *View().handRoot;
  const Vec2 fingertip = Driver::ScreenPoint(hand);
  const std::string& motion = hand.Child(0).Get<Animator>()->State();
  if (!hand.ActiveSelf()) {
    driver.Tap(Screen::Size() / 2.0);
  } else if (motion == TutorialView::kHandTouch) {
    driver.Tap(fingertip);
  } else {
    // Any motion but touch and left is dragged towards negative y. On a screen 1000 high the drag
    // is 100 long, sideways as well.
    const Vec2 way = motion == TutorialView::kHandMoveLeft ? Vec2{-1, 0} : Vec2{0, -1};
    driver.Drag(fingertip, fingertip + way * Screen::Size().y * kDragShare);
  }
  return true;
}
