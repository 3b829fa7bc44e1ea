#pragma once

#include <vector>

#include "core/popup/popup_base.h"

/// Drops a won level's gems into the piggy bank, closes itself and raises `PostAnimateHideEvent`.
/// The gems are in the record from its first frame.
class PopupPiggyBankCollect : public Popup::PopupBase {
 public:
  static constexpr int kGemCount = 5;

  void Start() override;
  void Show() override;
  void Close(bool forceDestroying) override;

  Ref<Text> gemText;
  Ref<Text> bonusText;  ///< Its parent is hidden when the last gem leaves.
  Ref<Image> pigImage;
  Ref<Entity> sourceTransform;  ///< The three points of the flight, siblings of the gems.
  Ref<Entity> controlTransform;
  Ref<Entity> targetTransform;
  std::vector<Ref<Entity>> collectGemTransforms;

 private:
  Routine Collect();
  void ShowCount(int gems);
  void Launch(Ref<Entity> gem);
  void Land(Entity& gem);

  int bonusCount = 0;
  int beforeStashGemCount = 0;
  int afterStashGemCount = 0;
  bool isFull = false;
};
