/*
 * Works out a panel's two places once, in the constructor, and tweens between them; a later change
 * of its size does not move them.
 */
#include "core/ui/ui_edge_snap_position.h"

#include "engine/ui/canvas.h"

UIEdgeSnapPosition::UIEdgeSnapPosition(Entity& rectTransform, Vec2 offset)
    : target(rectTransform), showPosition(rectTransform.AnchoredPosition()), hidePosition(showPosition) {
  // With an offset of -1.5 a panel 200 wide hides at x = -300; 0 leaves that axis as shown.
  if (offset.x != 0) hidePosition.x = offset.x * rectTransform.Size().x;
  if (offset.y != 0) hidePosition.y = offset.y * rectTransform.Size().y;
}

Tween UIEdgeSnapPosition::Slide(Vec2 position, double duration, bool doKill) const {
  if (doKill) tween::Kill(*target);
  return tween::AnchoredMove(*target, position, duration);
}

namespace UIUtility {

double GetCanvasScale() { return Canvas::ScaleFactor(); }

Vec2 GetCanvasSize() { return Screen::Size() / GetCanvasScale(); }

}  // namespace UIUtility
