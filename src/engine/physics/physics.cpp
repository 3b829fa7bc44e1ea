/*
 * Finds the box under a point by testing it in each box's own space, and moves free bodies by
 * summing acceleration over time.
 */
#include "engine/physics/physics.h"

#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace engine {

Ref<BoxCollider> BoxCollider::At(Vec2 worldPoint) {
  for (const Ref<BoxCollider>& box : Scenes::FindAll<BoxCollider>()) {
    if (box->IsActiveAndEnabled() && box->Contains(worldPoint)) return box;
  }
  return {};
}

bool BoxCollider::Contains(Vec2 worldPoint) const {
  // A flat transform has no inverse, so it is ruled out first.
  return !entity.ToWorld().IsFlat() && Rect::Around({}, size).Contains(entity.ToWorld().ApplyInverse(worldPoint));
}

void FreeBody::AddForce(Vec2 force) { velocity += force * Time::kStep; }

void FreeBody::Update() {
  velocity += gravity * Time::Delta();
  // Uses the velocity just updated above.
  entity.SetLocalPosition(entity.LocalPosition() + velocity * Time::Delta());
  entity.SetLocalRotation(entity.LocalRotation() + angularVelocity * Time::Delta());
}

}  // namespace engine
