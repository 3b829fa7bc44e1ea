#pragma once

#include "engine/scene/entity.h"

namespace engine {

/// A box around its entity's origin that point tests can find.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 size) : size(size) {}

  /// The first enabled box that holds a world point, or nothing.
  static Ref<BoxCollider> At(Vec2 worldPoint);
  bool Contains(Vec2 worldPoint) const;

  Vec2 size;
};

/// A body of mass 1 that flies and spins under gravity and touches nothing. Units are those of its parent.
class FreeBody : public Component {
 public:
  /// A force that acts for one frame.
  void AddForce(Vec2 force);
  void Update() override;

  Vec2 gravity{0, -9.81};
  Vec2 velocity;
  double angularVelocity = 0;  ///< Degrees a second.
};

}  // namespace engine
