/*
 * Runs a two-step lesson on the level-start popup: press the booster's slot, then press play.
 * Start listens for opened popups, ScheduleHeadStartBooster queues both steps when a booster is
 * due, and Update ends the run once its popup is no longer on top. The booster's flag is set only
 * after the play step, so a lesson that was broken off comes back the next time the popup opens on
 * that level.
 */
#include "decor/tutorial/head_start_tutorial.h"

#include "core/player/player_data.h"
#include "core/popup/popup_system.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/boosters/booster_utility.h"
#include "play/popups/head_start_booster_view.h"
#include "play/popups/popup_game_start.h"
#include "play/tutorial/tutorial_manager.h"
#include "play/tutorial/tutorial_view.h"

namespace Decor {
namespace {

using Match3::HeadStartBoosterType;

constexpr double kStepDelay = 1;
constexpr Vec2 kCharacterPosition{-390, 117};
constexpr double kSlotHoleSize = 0.6944444;

Match3::PlayerMatch3Data& Progress() { return PlayerData::current->match3Data; }
Match3::TutorialView& View() { return *TutorialManager::Instance().tutorialView; }

std::optional<std::size_t> BoosterToTeach() {
  // Rocket is tried first, so it wins if both boosters unlock on the same level. A player without
  // one in stock is not taught it, since the slot could not be used.
  for (const HeadStartBoosterType booster : {HeadStartBoosterType::Rocket, HeadStartBoosterType::Bomb}) {
    const auto index = static_cast<std::size_t>(booster);
    if (Progress().level == BoosterUtility::GetHeadStartUnlockLevel(static_cast<int>(booster)) &&
        Progress().GetHeadStartBoosterCount(booster) > 0 && !Progress().showTutorialStartBooster.at(index)) {
      return index;
    }
  }
  return {};
}

}  // namespace

void HeadStartTutorial::Start() {
  Popup::PopupSystem::Instance().ShowPopupEvent.Add(
      this, [this](Popup::PopupBase& opened) { ScheduleHeadStartBooster(opened); });
}

void HeadStartTutorial::Update() {
  // Another popup can take the place of the one under the overlay.
  if (isRunning && (!popup || Popup::PopupSystem::Instance().Top().Get() != popup.Get())) End();
}

void HeadStartTutorial::ScheduleHeadStartBooster(Popup::PopupBase& opened) {
  const std::optional<std::size_t> booster = BoosterToTeach();
  if (opened.type != PopupType::PopupGameStart || !booster) return;

  // Drops the steps of a run that is still going before new ones are queued. It has to come before
  // isRunning is set, because End clears that flag.
  End();
  popup = dynamic_cast<PopupGameStart*>(&opened);
  isRunning = true;
  View().showSkipButton = false;
  View().SetInvisibleActive();

  AddStep(
      1, popup->headStartBoosterViews.at(*booster)->button,
      [](Vec2 point) { return View().PlaceCircleMask(point, kSlotHoleSize); }, [] { View().Hide(true); });

  const Ref<Button> play = popup->entity.Find("main/ButtonPlay")->Get<Button>();
  const auto finish = [this, booster] {
    Progress().showTutorialStartBooster.at(*booster) = true;
    End();
  };
  AddStep(
      2, play, [play](Vec2) { return View().PlaceImageMask(*play->face->Get<Image>()); }, finish);
}

void HeadStartTutorial::AddStep(int number, Ref<Button> target, std::function<Rect(Vec2)> cutHole,
                                std::function<void()> clicked) {
  // The screen point is worked out when the hint is placed, not when the step is queued, so it
  // fits where the popup stands by then.
  const auto placeHint = [number, target, cutHole = std::move(cutHole)] {
    const Vec2 point = Popup::PopupSystem::Instance().popupCamera->WorldToScreen(target->entity.Position());
    View().SetHand(point, Match3::TutorialView::kHandTouch);
    // On level 9, step 2 looks up the key "headstar_9_2".
    View().SetText(fmt::format("headstar_{}_{}", Progress().level, number));
    View().SetCharacterPosition(kCharacterPosition);
    View().SetTriggerInvisible(cutHole(point));
  };

  auto& step = TutorialManager::Instance().AddTask<PressButtonTask>();
  step.triggerButton = View().triggerButton;
  step.startTime = kStepDelay;
  step.OnStart = {target, [target, placeHint] { View().Show({target, placeHint}); }};
  step.OnTrigger = {target, [target, clicked = std::move(clicked)] {
                      // The overlay takes the press, so the real button's handlers are called by
                      // hand, and before the step's own follow-up.
                      target->onClick();
                      clicked();
                    }};
}

void HeadStartTutorial::End() {
  TutorialManager* manager = TutorialManager::Existing();
  // The flag is cleared even if the manager is already gone. When nothing runs, the early return
  // keeps ClearTask from dropping steps that other tutorials have queued in the shared manager.
  if (!std::exchange(isRunning, false) || manager == nullptr) return;
  manager->ClearTask();
  View().Hide(false);
  View().ClearMasks();
}

}  // namespace Decor
