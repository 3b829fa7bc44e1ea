/*
 * Runs a level's tutorial from start to end: StartWithGID finds the script, arms a timeout and
 * adds the steps, and CompleteTutorial takes everything down again. A missing or unneeded script,
 * the skip button, the timeout and an exception while adding steps all end there. The flag
 * isTutorialActive guards the entry points, and GameMain's isTutorial follows it, one frame late
 * on the way out.
 */
#include "play/tutorial/tutorial_controller.h"

#include "board/board_manager.h"
#include "board/cells/slot.h"
#include "core/analytics/analytics.h"
#include "core/util/execute_utility.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "play/game_main.h"
#include "play/tutorial/tutorial_manager.h"
#include "play/tutorial/tutorial_scripts.h"
#include "play/tutorial/tutorial_view.h"

namespace Match3 {

void TutorialController::Awake() {
  current = this;
  view = TutorialManager::Instance().tutorialView;
  view->skipButton->onClick.Add(this, [this] { SkipTutorial(); });
}

void TutorialController::OnDestroy() {
  if (!isTutorialActive || !view) return;
  // The manager may be gone before this component, hence Existing and the null check.
  // CompleteTutorial would not do here, as it schedules work for the next frame.
  if (TutorialManager* manager = TutorialManager::Existing()) manager->ClearTask();
  view->Hide(false);
}

void TutorialController::OnApplicationFocus(bool hasFocus) {
  if (!isTutorialActive) return;
  if (hasFocus) {
    view->Resume();
  } else {
    view->Pause();
  }
}

void TutorialController::StartWithGID(int gid) {
  if (isTutorialActive) return Log::Warning("Tutorial already active, skipping new tutorial start");
  Analytics::LogToBoth(fmt::format("Tut_{}", gid));
  // Both flags go up even if no script is found; CompleteTutorial lowers them again.
  GameMain::main->isTutorial = isTutorialActive = true;

  script = FindTutorialScript(gid);
  if (script == nullptr || !IsScriptNeeded()) return CompleteTutorial();

  // Armed before the steps are added, so that a failure among them finds the timeout in place to
  // stop.
  timeout = ExecuteUtility::ExecuteAfterSeconds(this, tutorialTimeout, [this] {
    Log::Warning("Tutorial timeout reached, forcing completion");
    Analytics::LogDesignEvent("Tutorial_Timeout");
    CompleteTutorial();
  });
  view->showSkipButton = true;
  view->SetInvisibleActive();
  Safely([this] {
    for (const TutorialStep& step : script->steps) AddStep(step);
    ReportProgress("addtask");
  });
}

void TutorialController::SkipTutorial() {
  // A press after the end is ignored, so it is not logged as a skip.
  if (!isTutorialActive) return;
  CompleteTutorial();
  Analytics::LogDesignEvent("Tutorial_Skipped");
}

void TutorialController::CompleteTutorial() {
  // Left running, the timeout could complete a later tutorial too early.
  timeout.Stop();
  // Lowered at once, so another tutorial may start. The callback below reads this flag instead of
  // writing false, so a tutorial begun in between keeps the board's flag up.
  isTutorialActive = false;
  TutorialManager::Instance().ClearTask();
  view->Hide(false);
  view->ClearMasks();
  // The gesture that ended the tutorial must not also reach the board.
  ExecuteUtility::ExecuteNextFrame(this, [this] { GameMain::main->isTutorial = isTutorialActive; });
}

void TutorialController::Safely(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    // A cell that a cascade left empty is only found here, in play; the tables' checks catch the rest.
    Failures::Report(fmt::format("Error executing tutorial {}: {}", script->level, error.what()));
    Analytics::LogErrorEvent(fmt::format("Tutorial_Execute_GID_{}: {}", script->level, error.what()));
    CompleteTutorial();
  }
}

Vec2 TutorialController::GetSlotScreenPosition(int x, int y) const {
  // The zero point returned without a cell could pass for a real position, so that case is
  // reported as well.
  if (const Slot* cell = BoardManager::main->GetSlot(x, y)) return gameCamera->WorldToScreen(cell->entity.Position());
  Failures::Report(fmt::format("Slot at ({}, {}) is null", x, y));
  return {};
}

}  // namespace Match3
