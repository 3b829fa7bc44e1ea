#pragma once

#include "core/util/utils.h"

/// A quadratic Bézier curve that things fly along.
struct BezierFlight {
  Vec2 from;
  Vec2 control;
  Vec2 to;

  /// A lob, whose control point lies midway between the ends and `height` above the higher of them.
  static BezierFlight Arc(Vec2 from, Vec2 to, double height);

  Vec2 At(double t) const { return Utils::Bezier(t, from, control, to); }

  /// Puts the object at the start and flies it through the world; the tween is linear unless told otherwise.
  /// `onProgress` is given the eased progress on every frame, for a scale or a spin on the way.
  Tween Fly(Entity& object, double seconds, std::function<void(double)> onProgress = {}) const;
  /// The same for a curve in the space of the object's parent.
  Tween FlyLocally(Entity& object, double seconds, std::function<void(double)> onProgress = {}) const;
};
