#pragma once

#include <vector>

#include "core/prelude.h"
#include "decor/dialogue/dialogue.h"

class CameraSetup;
class IconTouchHandler;
struct RoomData;

namespace Decor {

class DesignController;
class DesignItemView;
class DialogueController;
class GameUITransitionDirector;
class PostDecorCompleteEffect;
class TutorialController;

/// Runs the home scene: builds the current room from the player's record, and tells its story as items are bought.
class GameDecorController : public Component {
 public:
  /// The item that the first visit's tutorial points at.
  static constexpr const char* kTutorialItemId = "tuong";

  /// What the play button does: the level-start popup, or the lives store for a player without a life.
  static void ShowPopupMatch3Preparing();
  /// Draws the main camera's view, without the item icons, into the picture that stands behind a level.
  static void PrepareBgTexture();

  /// Opens the next room once every item of this one is bought.
  void CheckCanUnlockNextRoom() const;
  void OnItemUnlocked(const DesignItemView& item);

  /// In the room's order.
  const std::vector<Ref<DesignItemView>>& Items() const { return items; }
  bool IsCelebrating() const { return isCelebrating; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Ref<CameraSetup> cameraSetup;
  Ref<DesignController> designController;
  Ref<TutorialController> tutorialController;
  Ref<DialogueController> dialogueController;
  Ref<PostDecorCompleteEffect> postDecorCompleteEffect;
  Ref<GameUITransitionDirector> uiTransitionDirector;
  DialogueData randomUnlockDialogs;

 private:
  void BuildRoom();
  void ConnectControllers();
  /// The first visit of the first room: its story, and the tutorial that leads to the first level. One that was left
  /// after the first purchase goes on from there.
  void BeginFirstVisit();
  /// Counts the first visit in the record, and saves it, so that only then is it over for good.
  void EndFirstVisit();
  /// False when the purchase passes in silence.
  bool ShowPurchaseDialogue(const DesignItemView& item);
  void PlayPostDecorCompleteEffect();
  void OnCelebrationFinished();
  void OnPopupShow();
  void OnPopupClear();

  static inline Action<>& PrepareBgTextureEvent = RunStatic<Action<>>();

  RoomData* roomData = nullptr;  ///< In the hub's table, which outlives the scene.
  std::vector<Ref<DesignItemView>> items;
  Ref<IconTouchHandler> tutorialIconTouchHandler;
  int randomUnlockDialogsCount = 0;  ///< Purchases still to pass without a random line.
  bool isFirstVisit = false;
  bool isCelebrating = false;
};

}  // namespace Decor
