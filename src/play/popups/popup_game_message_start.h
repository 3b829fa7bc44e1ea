#pragma once

#include "core/popup/popup_base.h"

class GoalList;

/// The banner that drops in with a level's goals. It raises `PostAnimateHideEvent` once it has lifted away.
class PopupGameMessageStart : public Popup::PopupBase {
 public:
  void Show() override;
  void Close(bool forceDestroying) override;

  Ref<Entity> bgTransform;  ///< The banner, out of sight at first.
  Vec2 targetPosition;      ///< The anchored position that it drops to.
  Ref<GoalList> goals;

 private:
  Routine Present();

  Vec2 sourcePos;
};
