#pragma once

#include <memory>

#include "core/prelude.h"

/// One head-start booster on the level-start popup.
class HeadStartBoosterView : public Component {
 public:
  bool IsAvailable() const { return available; }
  void Disable(const std::shared_ptr<Material>& material);
  /// With none owned, the price shows in place of the count.
  void SetCount(int count);
  void SetSelected(bool flag);

  Ref<Button> button;
  Ref<Image> slotImage;
  Ref<Image> iconImage;
  Ref<Entity> countBgImage;
  Ref<Text> countText;
  Ref<Entity> tickButton;
  Ref<Entity> price;
  Ref<Entity> padlock;

 private:
  bool available = true;
};
