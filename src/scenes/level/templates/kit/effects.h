#pragma once

#include "engine/draw/particle_system.h"
#include "scenes/level/templates/kit/motion.h"

// The parts that effects are made of. Each adds children that play whenever the effect is activated. Times count from
// that moment, and sizes are widths.
namespace looks {

/// A light that comes up quickly and fades while it changes size.
struct Flare {
  Sprite sprite = "fx/glow";
  Color color = kWarmLight;
  double from = 0;
  double to = 100;
  double seconds = 0.3;
  double delay = 0;
  double spin = 0;  ///< Degrees in all.
  Ease ease = Ease::OutCubic;
  Sorting sorting = order::kLight;
};
Entity& AddFlare(Entity& parent, const Flare& flare);
/// The same as a ring, whose band is the flare's picture.
void AddRing(Entity& parent, const Flare& flare);
void AddRing(Entity& parent, Color color, double size, double seconds, double delay = 0);
/// A star of light in a halo of the colour.
void AddFlash(Entity& parent, Color color, double size, double delay = 0);

/// Things thrown out from the middle.
struct Spray {
  std::vector<Color> colors;
  int count = 8;
  double size = 16;
  double speed = 240;
  double delay = 0;
};
enum class Matter { Shards, Chunks, Splinters, Drops, Feathers, Links };
/// Tumbles and falls.
ParticleSystem& AddDebris(Entity& parent, Matter matter, const Spray& spray);
/// Stars that slow down and go out.
ParticleSystem& AddSparkles(Entity& parent, const Spray& spray);
/// Fast, thin lines of light.
ParticleSystem& AddStreaks(Entity& parent, const Spray& spray);
ParticleSystem& AddSmoke(Entity& parent, const Spray& spray);
ParticleSystem& AddBubbles(Entity& parent, const Spray& spray);
/// Turns a burst into a stream of as many particles each second, which stay behind when their source moves.
ParticleSystem& Stream(ParticleSystem& system);

/// Light that is drawn into the middle for a time, before something appears or goes off.
void AddGathering(Entity& parent, std::vector<Color> colors, double radius, double seconds, double delay = 0);
/// A ribbon and sparkles behind something that flies.
void AddTail(Entity& parent, Color color, double width = 30);

/// A fireball, rings, shards and smoke that reach `radius`.
void AddExplosion(Entity& parent, const Hue& hue, double radius, double delay = 0);

/// A beam along a row or column, with a comet running to each end.
struct Beam {
  double angle = 0;
  double delay = 0;  ///< When the comets leave the middle.
  double secondsPerCell = 0.04;
  double width = 1;  ///< In cells.
};
void AddBeam(Entity& parent, const Hue& hue, const Beam& beam);

/// Swells and is gone at once at `time`: for whatever bursts then. The entity needs a picture or a `CanvasGroup`.
Tracks Burst(double time);
/// Springs up from nothing.
Tracks Sprout(double delay, double seconds);

/// Gold, for blasts that have no colour of their own.
constexpr Hue kBlaze{-1, "", "", kFire, kWarmLight, kHues[1].ink};

}  // namespace looks
