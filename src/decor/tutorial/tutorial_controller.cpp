/*
 * Queues the room tutorials as steps in the TutorialManager and lets each step drive the one
 * overlay in `view`. A step waits for its Predicate, if it has one, then its start callback places
 * hole, hand and text, and a press on the overlay runs its trigger callback, which passes the
 * click on to the real button. Each click opens what the next step points at, so the order of the
 * steps matters. Between steps Hide(true) keeps the scene blocked, and Hide(false) gives it back.
 * If a target is missing, SkipTutorial ends everything.
 */
#include "decor/tutorial/tutorial_controller.h"

#include "decor/design/selected_item_info_ui_view.h"
#include "decor/hud/room_page_element.h"
#include "decor/hud/room_scroll_page_view.h"
#include "decor/items/item_touch.h"
#include "decor/tutorial/tutorial_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/tutorial/tutorial_manager.h"

namespace Decor {
namespace {

constexpr const char* kKeywordColor = "93D400";
constexpr double kStepDelay = 0.5;
constexpr Vec2 kBesideLabel{6, 2};  // Where the hand touches a long button.
// The room page's button is near the bottom: a hand hanging up from it would hide the room's description, so it
// points from the right at the button's end.
constexpr Vec2 kButtonEnd{11, 0};
constexpr double kFromTheRight = 45;

}  // namespace

// The steps made here share one trigger button, which the overlay moves over the current target.
// The caller may still set Predicate or BlockFrom on the returned step.
TutorialTask& TutorialController::AddButtonStep(double startTime, std::function<void()> start,
                                                std::function<void()> trigger) {
  auto& step = TutorialManager::Instance().AddTask<PressButtonTask>();
  step.triggerButton = view->triggerButton;
  step.startTime = startTime;
  step.OnStart = {this, std::move(start)};
  step.OnTrigger = {this, std::move(trigger)};
  return step;
}

// Covers the gap between the step becoming ready and its hint showing, so that a stray tap cannot
// change the scene during the start delay.
void TutorialController::BlockFrom(TutorialTask& step) {
  step.OnPredicateTrue = {this, [this] { view->SetInvisibleActive(); }};
}

void TutorialController::PointAt(Entity& target, const Hint& hint) const {
  view->HighlightTarget(target, hint.margin, hint.holeOffset, hint.hole);
  view->SetHand(target, hint.handOffset, hint.handTurn);
  Say(hint);
}

void TutorialController::Say(const Hint& hint) const {
  view->character->SetAnchoredPosition(hint.character);
  view->Show();
  view->SetTextColor(hint.text, kKeywordColor);
}

// An item for sale gets four steps: icon, payment, variant and apply. A paid one gets three, as
// there is no price bubble to confirm.
void TutorialController::ScheduleFirstTime_EnterLivingRoom(Ref<IconTouchHandler> targetIconTouchHandler,
                                                           bool itemPaid) {
  AddIconStep(targetIconTouchHandler, itemPaid);
  if (!itemPaid) AddPaymentStep();
  AddPickerSteps();
}

void TutorialController::AddIconStep(Ref<IconTouchHandler> icon, bool itemPaid) {
  const auto start = [this, icon, itemPaid] {
    // Checked when the step starts, since the icon may have gone or been hidden after the step was
    // queued.
    if (!icon || !icon->picture || !icon->entity.ActiveInHierarchy()) {
      SkipTutorial();
      return;
    }
    view->HighlightTarget(*icon->picture, {2.5, 2.5}, {}, TutorialView::Hole::Round);
    view->SetHand(icon->entity, {1.5, -1.5});
    // The pin of an item that is paid for is the brush, not the hammer.
    Say({.text = itemPaid ? "room1_resume_tut_1" : "room1_start_tut_1", .character = {135, 200}});
  };
  TutorialTask& step = AddButtonStep(kStepDelay, start, [this, icon, itemPaid] {
    view->Hide(true);
    icon->OnPointerClickAction();
    // The icon of an item that is paid for opens the picker, and one for sale the bubble with its price.
    if (itemPaid) {
      // Checked straight after the click, so the icon's handler has to bring up the picker within
      // the same call. A picker that opened later would end the tutorial here.
      if (!variantButton->entity.ActiveInHierarchy()) SkipTutorial();
      return;
    }
    // Holds the bubble open for the payment step, which clears the flag again; SkipTutorial does
    // so if the run ends earlier.
    selectItemInfo->staysOpen = true;
    if (!selectItemInfo->IsOpen()) SkipTutorial();
  });
  // Holds the step back until the first dialogue has ended, which raises the count from 0 to 1.
  step.Predicate = [self = Ref<TutorialController>(this)] { return self->dialogFinishCount == 1; };
  BlockFrom(step);
}

void TutorialController::AddPaymentStep() {
  const auto start = [this] {
    PointAt(selectItemInfo->entity, {.text = "room1_start_tut_2", .margin = {2, 2}, .handOffset = {6, -4}});
  };
  AddButtonStep(kStepDelay, start, [this] {
    view->Hide(true);
    selectItemInfo->staysOpen = false;
    selectItemInfo->Confirm();
    // Without the coins there will be no picker to wait for.
    if (!selectItemInfo->IsPaying()) SkipTutorial();
  }).Predicate = [bubble = selectItemInfo] { return bubble->IsActiveAndEnabled(); };
}

void TutorialController::AddPickerSteps() {
  const auto pointAtVariant = [this] {
    PointAt(variantButton->entity, {.text = "room1_start_tut_3", .margin = {1.5, 1.5}, .handOffset = {3, -3}});
  };
  // Nothing is hidden after this click: the apply step has no start delay and moves hole, hand and
  // text on to its own button.
  AddButtonStep(kStepDelay, pointAtVariant, [this] { variantButton->onClick(); }).Predicate = [button = variantButton] {
    return button->IsActiveAndEnabled();
  };

  const auto pointAtApply = [this] {
    PointAt(
        applyButton->entity,
        {.text = "room1_start_tut_4", .margin = {1.5, 1.5}, .handOffset = {1, -1}, .hole = TutorialView::Hole::Round});
  };
  AddButtonStep(0, pointAtApply, [this] {
    // Gives the scene back, because on this path the next steps are not queued until the second
    // dialogue has finished.
    view->Hide(false);
    applyButton->onClick();
  }).Predicate = [button = applyButton] { return button->IsActiveAndEnabled(); };
}

void TutorialController::OnDialogFinish() {
  // The first call finds 0 and only raises the count, which releases the icon step. The second
  // finds 1 and queues the coin and play steps. Later calls find 2 or more and add nothing.
  if (dialogFinishCount++ == 1) AddCoinAndPlaySteps();
}

void TutorialController::ScheduleFirstTime_PlayFirstLevel() { AddCoinAndPlaySteps(); }

void TutorialController::AddCoinAndPlaySteps() {
  // This step only explains, so a touch on the blocking panel moves it on and there is no button
  // to press.
  auto& coins = TutorialManager::Instance().AddTask<TouchTask>();
  coins.touchedPanel = view->blockingPanel;
  coins.startTime = 0.35;
  BlockFrom(coins);
  coins.OnStart = {this, [this] {
                     // HighlightTarget also switches the trigger button on, so switching it off
                     // has to come after this call.
                     view->HighlightTarget(coinIconImage->entity, {2.5, 0.5}, {}, TutorialView::Hole::Round);
                     view->triggerButton->entity.SetActive(false);  // A tap in the hole goes on, like any other.
                     Say({.text = "room1_start_tut_5"});
                   }};

  const auto pointAtPlay = [this] {
    PointAt(playButton->entity,
            {.text = "room1_start_tut_6", .margin = {0.5, 0.5}, .holeOffset = {0, 0.5}, .handOffset = kBesideLabel});
  };
  AddButtonStep(0.2, pointAtPlay, [this] {
    view->Hide(false);
    // Raised before the click, so that listeners have been told before the play button's own
    // handlers run.
    FirstVisitEndEvent();
    playButton->onClick();
  });
}

void TutorialController::ScheduleFirstTime_CompleteLivingRoom() {
  const auto pointAtRooms = [this] {
    PointAt(enterRoomPageButton->entity, {.text = "room1_end_tut_1", .character = {186, 240}});
  };
  BlockFrom(AddButtonStep(kStepDelay, pointAtRooms, [this] {
    view->Hide(true);
    enterRoomPageButton->onClick();
  }));

  AddNextRoomStep();

  const auto pointAtEnter = [this] {
    PointAt(roomScrollPageView->enterButton->entity,
            {.text = "room1_end_tut_3", .handOffset = kButtonEnd, .handTurn = kFromTheRight, .character = {70, 200}});
  };
  AddButtonStep(kStepDelay, pointAtEnter, [this] {
    view->Hide(false);
    roomScrollPageView->enterButton->onClick();
  });
}

void TutorialController::AddNextRoomStep() {
  const auto start = [this] {
    // Index 1 is the second page, counting from 0. It is looked up when the step starts, after the
    // step before has clicked the button of the room page.
    const Ref<RoomPageElement> page = roomScrollPageView->GetRoomPageElement(1);
    if (!page || !page->button) {
      // A page without a button is logged as "RoomButton", a missing page as "RoomPageElement".
      Log::Error("{} at index 1 is null", page ? "RoomButton" : "RoomPageElement");
      SkipTutorial();
      return;
    }
    // The guide speaks below the room's title, and the hole is as round as the room's picture.
    PointAt(page->button->entity,
            {.text = "room1_end_tut_2", .character = {122, 200}, .hole = TutorialView::Hole::Round});
  };
  AddButtonStep(kStepDelay, start, [this] {
    view->Hide(true);
    roomScrollPageView->GetRoomPageElement(1)->button->onClick();
  });
}

// Drops the whole queue and not just the current step, because the later steps would wait for
// something that will not open. It can be called from inside a step's own callback.
void TutorialController::SkipTutorial() {
  FirstVisitEndEvent();
  TutorialManager::Instance().ClearTask();
  selectItemInfo->staysOpen = false;
  view->Hide(false);
}

void TutorialController::OnDestroy() {
  // The queued callbacks capture this object, so they must not outlive it. Existing can return
  // null, in which case there is nothing to clear.
  if (TutorialManager* manager = TutorialManager::Existing()) manager->ClearTask();
}

}  // namespace Decor
