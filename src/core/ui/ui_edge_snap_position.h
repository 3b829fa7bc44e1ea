#pragma once

#include "core/prelude.h"

/// Slides a panel between its place and one beyond the edge of the screen.
class UIEdgeSnapPosition {
 public:
  UIEdgeSnapPosition() = default;
  /// Along each axis with an offset, the hidden position is that many times the panel's size from its anchor.
  UIEdgeSnapPosition(Entity& rectTransform, Vec2 offset);

  void SetPositionVisibility(bool flag) const { target->SetAnchoredPosition(flag ? showPosition : hidePosition); }
  Tween Show(double duration, bool doKill = true) const { return Slide(showPosition, duration, doKill); }
  Tween Hide(double duration, bool doKill = true) const { return Slide(hidePosition, duration, doKill); }

  Ref<Entity> target;
  Vec2 showPosition;
  Vec2 hidePosition;

 private:
  Tween Slide(Vec2 position, double duration, bool doKill) const;
};

/// Every canvas scales alike.
namespace UIUtility {

double GetCanvasScale();
Vec2 GetCanvasSize();

}  // namespace UIUtility
