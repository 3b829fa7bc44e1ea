/*
 * Computes transforms and interface rectangles from local values and the parent's. Setters mark
 * the subtree stale, and `ToWorld` rebuilds a matrix when it is next asked for. Rectangles are not
 * lazy: `FollowParentRect` updates anchor point and size at once and passes a change of size on to
 * the children.
 */
#include "engine/scene/entity.h"

namespace engine {

Entity& Entity::SetLocalPosition(Vec2 position) {
  if (std::exchange(localPosition, position) != position) MarkWorldStale();
  return *this;
}

Entity& Entity::SetLocalScale(Vec2 scale) {
  if (std::exchange(localScale, scale) != scale) MarkWorldStale();
  return *this;
}

Entity& Entity::SetLocalRotation(double degrees) {
  if (std::exchange(localRotation, degrees) != degrees) MarkWorldStale();
  return *this;
}

Entity& Entity::SetPosition(Vec2 worldPosition) {
  return SetLocalPosition(parent != nullptr ? parent->ToWorld().ApplyInverse(worldPosition) : worldPosition);
}

double Entity::Rotation() const { return parent != nullptr ? parent->Rotation() + localRotation : localRotation; }

Entity& Entity::SetRotation(double worldDegrees) {
  return SetLocalRotation(parent != nullptr ? worldDegrees - parent->Rotation() : worldDegrees);
}

Vec2 Entity::WorldScale() const { return parent != nullptr ? parent->WorldScale() * localScale : localScale; }

// A stale object's descendants are always stale as well, so the walk can stop at the first it meets.
void Entity::MarkWorldStale() {
  if (std::exchange(worldIsStale, true)) return;
  for (Entity* child : children) child->MarkWorldStale();
}

void Entity::UpdateWorld() const {
  const Vec2 turn = localRotation == 0 ? Vec2{1, 0} : Direction(localRotation);
  // Asking the parent through `ToWorld` refreshes it first, so an up-to-date entity never has a
  // stale ancestor; `MarkWorldStale` relies on that.
  const Affine above = parent != nullptr ? parent->ToWorld() : Affine{};
  // With a `turn` of (0, 1), a quarter turn, the x axis lies along the parent's y axis and the y
  // axis along its negative x axis.
  toWorld.xAxis = (above.xAxis * turn.x + above.yAxis * turn.y) * localScale.x;
  toWorld.yAxis = (above.yAxis * turn.x - above.xAxis * turn.y) * localScale.y;
  toWorld.origin = above.Apply(localPosition);
  worldIsStale = false;
}

Entity& Entity::Place(const Placement& placement) {
  anchorFraction = placement.anchor;
  pivot = placement.pivot;
  stretch = placement.stretch;
  ownSize = placement.size;
  FollowParentRect();
  for (Entity* child : children) child->FollowParentRect();  // The pivot may have moved under an unchanged size.
  return SetAnchoredPosition(placement.at);
}

Entity& Entity::SetSize(Vec2 newSize) {
  // Keeps only what the stretch does not supply. With a parent 200 wide, a stretch of 0.5 and a
  // wanted width of 150, `ownSize` is 50, and `FollowParentRect` adds the 100 again.
  ownSize = parent != nullptr ? newSize - parent->size * stretch : newSize;
  FollowParentRect();
  return *this;
}

void Entity::FollowParentRect() {
  const Rect around = parent != nullptr ? parent->LocalRect() : Rect{};
  const Vec2 newAnchorPoint = around.min + around.Size() * anchorFraction;
  if (newAnchorPoint != anchorPoint) {
    // `AnchoredPosition` still needs the old `anchorPoint`, so that is replaced afterwards. At
    // local x 30 with the anchor at 20 the offset is 10; if the anchor moves to 50, local x
    // becomes 60.
    SetLocalPosition(newAnchorPoint + AnchoredPosition());
    anchorPoint = newAnchorPoint;
  }
  const Vec2 newSize = ownSize + around.Size() * stretch;
  if (std::exchange(size, newSize) == newSize) return;
  for (Entity* child : children) child->FollowParentRect();
}

}  // namespace engine
