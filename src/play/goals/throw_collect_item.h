#pragma once

#include "core/prelude.h"

/// 0 at both ends of a flight and 1 in its middle.
double MidFlightBulge(double progress);

/// How a goal item flies to its icon. The item's template carries one of the kinds below.
class ThrowCollectItem : public Component {
 public:
  /// Starts the flight between two world points.
  void SetupAnimation(Vec2 begin, Vec2 target, double duration, double delayTime);

 protected:
  /// Chooses the path, once `beginPosition` and `targetPosition` are set.
  virtual void Prepare(double /*duration*/) {}
  /// Puts the item where it is after this share of its flight.
  virtual void Pose(double progress) = 0;

  void MoveAlongCurve(double progress);
  void MoveTo(Vec2 position);

  Vec2 beginPosition;
  Vec2 controlPosition;
  Vec2 targetPosition;

 private:
  Routine FlyToTarget(double duration, double delayTime);
};

/// A high arc, swelling and spinning.
class ThrownCollectCandy : public ThrowCollectItem {
  void Prepare(double duration) override;
  void Pose(double progress) override;

  double totalRotation = 0;
};

/// A hop straight up and over, swelling.
class ThrownCollectLiteChip : public ThrowCollectItem {
  void Prepare(double duration) override;
  void Pose(double progress) override;
};

/// A low arc for a large picture, which shrinks to the size of its icon.
class ThrownCollectGinger : public ThrowCollectItem {
  void Prepare(double duration) override;
  void Pose(double progress) override;

  double startScale = 1;
  double targetScale = 1;
};

/// A straight line that slows down.
class ThrownCollectBringdown : public ThrowCollectItem {
  void Pose(double progress) override;
};
