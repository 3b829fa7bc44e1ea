#pragma once

#include <string>

#include "core/prelude.h"

/// The tile of one jewel skin, which sells it for gems.
class JewelUnlockView : public Component {
 public:
  void SetSelected(bool selected) { selectedImage->SetActive(selected); }
  void SetUnlocked(bool unlocked);
  bool IsUnlocked() const { return isUnlocked; }
  void UnlockButtonPressed();

  Ref<Entity> selectedImage;
  Ref<Button> unlockButton;
  Ref<Text> gemCostText;
  int unlockGemCost = 0;
  std::string id;
  int index = 0;
  Action<int> UnlockEvent;  ///< Is given `index`.

 private:
  bool isUnlocked = false;
};
