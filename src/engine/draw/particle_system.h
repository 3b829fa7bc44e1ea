#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"
#include "engine/motion/curve.h"

namespace engine {

class SpriteRenderer;

/// A number drawn anew for each particle: `3` or `{2, 5}`.
struct Spread {
  constexpr Spread(double value = 0) : min(value), max(value) {}
  constexpr Spread(double min, double max) : min(min), max(max) {}

  double min;
  double max;
};

/// Lengths are in the space of the system's entity, times in seconds and angles in degrees.
struct ParticleSettings {
  std::vector<Sprite> sprites;  ///< Each particle takes one at random.
  std::vector<Color> colors;    ///< Likewise; white when there are none.
  bool additive = false;

  int burst = 0;        ///< Emitted when it starts, and again with each loop.
  double rate = 0;      ///< Emitted per second while it runs.
  double duration = 1;  ///< How long it runs.
  bool loop = false;
  double delay = 0;
  bool playOnEnable = true;

  Spread lifetime = 1;
  Spread size = 16;  ///< The picture's width; its height keeps its proportion.
  Spread speed = 0;
  Spread direction = {0, 360};
  Spread radius = 0;  ///< How far along its direction a particle is born.
  Vec2 area;          ///< The box around the entity in which particles are born.
  Vec2 gravity;
  double drag = 0;  ///< Speed decays by e to the power of -drag each second.
  Spread rotation = 0;
  Spread spin = 0;
  bool alignToMotion = false;  ///< The picture's x axis points where the particle goes.

  Curve sizeOverLife = Curve::Constant(1);  ///< Over a life from 0 to 1.
  Curve alphaOverLife = {{0.6, 1}, {1, 0}};
  bool worldSpace = false;  ///< Particles stay behind when the entity moves.
};

/// Emits particles from its entity. Deactivating it clears them.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings);

  /// Starts emitting from the beginning; a looping system that is running goes on. These three also reach the
  /// systems on active descendants.
  void Play();
  /// Stops emitting; the particles live out their lives.
  void Stop();
  void Clear();

  /// It is emitting or has particles.
  bool IsPlaying() const;
  int ParticleCount() const;

  Rect LocalBounds() const override;
  void Draw(Painter& painter) const override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  ParticleSettings settings;
  Ref<SpriteRenderer> shape;  ///< When set, particles are born all over this picture.

 private:
  /// All else about a particle follows from its seed and its age, and is worked out only when it is drawn.
  struct Particle {
    double bornAt;
    double lifetime;
    std::uint64_t seed;
    Affine emitterToWorld;
    mutable std::optional<Vec2> birthplace;
  };

  void Begin();
  void Emit(int count);
  void AdvanceEmission();
  Vec2 BirthplaceOf(const Particle& particle) const;
  void DrawParticle(Painter& painter, const Particle& particle) const;

  std::vector<Particle> particles;
  double clock = 0;
  double runTime = 0;  ///< Negative during the delay.
  double owed = 0;     ///< The fraction of a particle that `rate` has built up.
  bool emitting = false;
  bool burstIsDue = false;
};

}  // namespace engine
