#pragma once

#include <functional>

#include "core/prelude.h"
#include "decor/tutorial/tutorial_view.h"

class IconTouchHandler;
class TutorialTask;

namespace Decor {

class RoomScrollPageView;
class SelectedItemInfoUIView;

/// The two tutorials of the first room: buying the first item and playing a level, and moving on to the next room.
/// One whose target is missing ends there, so that the scene is never left blocked.
class TutorialController : public Component {
 public:
  /// Its steps wait for the end of the room's first dialogue. An item that was paid for in an earlier visit goes
  /// straight to the picker.
  void ScheduleFirstTime_EnterLivingRoom(Ref<IconTouchHandler> targetIconTouchHandler, bool itemPaid);
  /// The second dialogue, which follows the first purchase, is followed by the steps about coins and levels.
  void OnDialogFinish();
  /// Only the steps about coins and levels, for a first visit that was left after its purchase.
  void ScheduleFirstTime_PlayFirstLevel();
  void ScheduleFirstTime_CompleteLivingRoom();
  void SkipTutorial();

  void OnDestroy() override;

  Ref<TutorialView> view;
  Ref<SelectedItemInfoUIView> selectItemInfo;
  Ref<Button> variantButton;
  Ref<Button> applyButton;
  Ref<Image> coinIconImage;
  Ref<Button> playButton;
  Ref<Button> enterRoomPageButton;
  Ref<RoomScrollPageView> roomScrollPageView;
  /// The first visit's tutorial has led to the play button, or has ended early for want of its target.
  Action<> FirstVisitEndEvent;

 private:
  /// What a step shows. Its margins and offsets are world units; the character's place is on the canvas.
  struct Hint {
    const char* text = "";
    Vec2 margin{1, 1};
    Vec2 holeOffset;
    Vec2 handOffset;
    double handTurn = 0;
    Vec2 character{110, 110};
    TutorialView::Hole hole = TutorialView::Hole::Rounded;
  };

  TutorialTask& AddButtonStep(double startTime, std::function<void()> start, std::function<void()> trigger);
  /// Blocks the scene from the moment the step is ready.
  void BlockFrom(TutorialTask& step);
  void PointAt(Entity& target, const Hint& hint) const;
  void Say(const Hint& hint) const;

  void AddIconStep(Ref<IconTouchHandler> icon, bool itemPaid);
  void AddPaymentStep();
  void AddPickerSteps();
  void AddCoinAndPlaySteps();
  void AddNextRoomStep();

  int dialogFinishCount = 0;
};

}  // namespace Decor
