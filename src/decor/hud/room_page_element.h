#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Decor {

/// One room on the room page.
class RoomPageElement : public Component {
 public:
  void SetIndex(int value) { index = value; }
  void SetRoomSprite(Sprite picture) const;
  void SetUnLocked(int bought, int total) const;
  void SetLocked() const { ShowLock(true); }
  void OnPress() const { PressAction(index); }

  Ref<Text> unlockCountText;  ///< Shown and hidden with its parent.
  Ref<Button> button;
  Ref<Image> circleImage;
  Ref<Image> roomImage;
  Ref<Image> lockImage;
  std::shared_ptr<Material> graymaterial;
  Action<int> PressAction;

 private:
  void ShowLock(bool locked) const;

  int index = 0;
};

}  // namespace Decor
