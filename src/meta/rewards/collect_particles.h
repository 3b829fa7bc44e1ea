#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

/// A short stream of small pictures that burst from its entity and are then pulled into a target.
class CollectParticles : public Component {
 public:
  void SetRotateAngle(double degrees) { rotateAngle = degrees; }
  void SetDuration(double seconds) { duration = seconds; }
  void SetSpawnRate(double perSecond) { spawnRate = perSecond; }
  void SetLifeTime(double seconds) { lifeTime = seconds; }
  /// How long it emits.
  double GetDuration() const { return duration; }
  /// How long one particle takes to arrive.
  double GetParticleMoveDuration() const { return lifeTime; }

  void Play();
  /// Moves to a world point, turns towards the target and plays.
  void PlayFrom(Vec2 source, double perSecond);

  void Update() override;

  Sprite sprite;
  double particleSize = 34;
  Ref<Entity> targetTransform;  ///< Followed in place of `targetPosition` when it is set.
  Vec2 targetPosition;
  double spawnRate = 20;
  double duration = 0.6;
  double lifeTime = 0.8;
  double rotateAngle = 0;  ///< Where the burst points, anticlockwise from straight up.

 protected:
  struct Particle {
    Ref<Entity> picture;
    Vec2 position;  ///< In the world, as is the velocity.
    Vec2 velocity;
    double sideways = 0;  ///< Its own number from -1 to 1.
    double age = 0;
  };

  /// Moves a particle on by a frame; `progress` is the share of its life that has passed.
  virtual void Move(Particle& particle, double progress) const;
  Vec2 Target() const { return targetTransform ? targetTransform->Position() : targetPosition; }

 private:
  void Emit();

  std::vector<Particle> particles;
  double emissionLeft = 0;
  double owed = 0;
};

/// A stream whose particles travel to the target at an even pace, each on an arc of its own.
class ParticlesFollowTarget : public CollectParticles {
 public:
  double arcHeight = 60;

 protected:
  void Move(Particle& particle, double progress) const override;
};
