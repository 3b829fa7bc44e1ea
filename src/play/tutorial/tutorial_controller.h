#pragma once

#include <string_view>

#include "core/prelude.h"
#include "play/tutorial/tutorial_view.h"

class Booster;
class TutorialTask;

namespace Match3 {

struct TutorialScript;
struct TutorialStep;

/// Runs the level's tutorial, if it has one. However that ends, the overlay goes and the level plays on.
class TutorialController : public Component {
 public:
  static inline Ref<TutorialController> current;
  static constexpr double tutorialTimeout = 30;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

  void StartWithGID(int gid);
  void SkipTutorial();
  /// The zero point where the board has no cell.
  Vec2 GetSlotScreenPosition(int x, int y) const;

  Ref<Camera> gameCamera;
  Ref<Camera> uiCamera;

 private:
  // The course of a tutorial (tutorial_controller.cpp).

  void CompleteTutorial();
  /// Runs `work`. A failure in it is reported, and ends the tutorial.
  void Safely(const std::function<void()>& work);

  // Its steps (tutorial_steps.cpp).

  bool IsScriptNeeded() const;
  void AddStep(const TutorialStep& step);
  TutorialTask& AddTaskFor(const TutorialStep& step);
  void PlaceHint(const TutorialStep& step, TutorialTask& task);
  /// The parts of the HUD that the guide ought to leave in view, on the screen.
  std::vector<TutorialView::KeepClear> HudToKeepClear() const;
  /// The arrows on the board's edges where pieces come in and leave, on the screen.
  std::vector<TutorialView::KeepClear> BoardMarkersToKeepClear() const;
  void CarryOut(const TutorialStep& step);
  Routine SwapWhenReady(const TutorialStep* step);
  Booster& TaughtBooster() const;
  void ReportProgress(std::string_view stage) const;

  Ref<TutorialView> view;
  const TutorialScript* script = nullptr;
  bool isTutorialActive = false;
  RoutineHandle timeout;
};

}  // namespace Match3
