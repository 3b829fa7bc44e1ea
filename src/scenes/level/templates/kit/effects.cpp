/*
 * Composes the lights and particles that the level's templates share. Flares, rings and flashes
 * are light pictures driven by the tracks of TracksOf, while debris, sparkles, streaks, smoke and
 * bubbles pass through AddParticles, which turns a Spray into particle settings. Those functions
 * return their system, so that Stream, AddGathering and outside callers can change it afterwards.
 * Explosions and beams layer these parts, with delays that all count from the same start. Burst
 * and Sprout only return tracks, for the caller to animate.
 */
#include "scenes/level/templates/kit/effects.h"

#include "engine/draw/line_renderer.h"

namespace looks {
namespace {

using enum Property;

constexpr int kLongestLine = 8;  // In cells from the middle.

std::vector<Sprite> PicturesOf(Matter matter) {
  switch (matter) {
    case Matter::Shards: return {"fx/shard_1", "fx/shard_2", "fx/shard_3"};
    case Matter::Chunks: return {"fx/chunk_1", "fx/chunk_2", "fx/chunk_3"};
    case Matter::Splinters: return {"fx/splinter_1", "fx/splinter_2"};
    case Matter::Drops: return {"fx/drop"};
    case Matter::Feathers: return {"fx/feather"};
    case Matter::Links: return {"fx/link"};
  }
  return {};
}

// The spray overwrites colours, burst, duration, delay, size and speed, so a value for one of
// these in the settings passed in is lost. The rest of the settings are kept.
ParticleSystem& AddParticles(Entity& parent, const Spray& spray, Sorting sorting, ParticleSettings settings) {
  settings.colors = spray.colors;
  settings.burst = spray.count;
  settings.duration = 0.01;
  settings.delay = spray.delay;
  // The spray's size lies inside the range but its speed is the upper end: size 20 gives 12 to 25,
  // and speed 100 gives 45 to 100.
  settings.size = {spray.size * 0.6, spray.size * 1.25};
  settings.speed = {spray.speed * 0.45, spray.speed};
  // The child's name matters, since BuildTrowel finds its sparkles by it.
  auto& system = parent.AddChild("particles").Add<ParticleSystem>(std::move(settings));
  system.sorting = sorting;
  return system;
}

Curve Flicker(double delay, double seconds, double alpha) {
  // The light comes up in 0.04 s, or in a quarter of its time if it lasts under 0.16 s, so that
  // even a very short one has time left to fade.
  return {{delay, 0}, {delay + std::min(0.04, seconds / 4), alpha}, {delay + seconds, 0, Ease::InQuad}};
}

Tracks TracksOf(const Flare& flare) {
  const double end = flare.delay + flare.seconds;
  return {{"", Scale, Ramp(flare.delay, end, flare.from, flare.to, flare.ease)},
          {"", Rotation, Ramp(flare.delay, end, 0, flare.spin)},
          {"", Alpha, Flicker(flare.delay, flare.seconds, flare.color.a)}};
}

// A light that is painted rather than added keeps its colour however many of them lie on top of each other.
Entity& Painted(Entity& light) {
  light.Get<Renderer>()->material = {};
  return light;
}

void AddShockWave(Entity& parent, Color color, double size, double delay) {
  const Flare wave{.color = color, .from = size / 6, .to = size, .seconds = 0.42, .delay = delay};
  // Grows as the plain ring does, but painted, so that waves on top of each other keep their hue.
  Animate(Painted(AddLightRing(parent, "fx/band", color, wave.sorting)), TracksOf(wave));
}

void AddComet(Entity& axis, const Hue& hue, const Beam& beam) {
  // At 0.05 s a cell and without delay, the comet arrives after 0.4 s.
  const double arrival = beam.delay + kLongestLine * beam.secondsPerCell;
  // The root tempers the width: a beam four times as wide has a comet only twice as large.
  Entity& comet = AddGroup(axis, "comet", {}, std::sqrt(beam.width));
  Painted(AddLight(comet, "fx/comet", hue.base, 270, order::kLight));
  AddLight(comet, "fx/comet", hue.pale, 130, order::kLight);
  // The keys for alpha stay in order only if the flight lasts more than 0.15 s, which is about
  // 0.019 s a cell.
  Animate(comet, {{"", X, Ramp(beam.delay, arrival, 0, kLongestLine * kCell, Ease::Linear)},
                  {"", ScaleX, Ramp(beam.delay, beam.delay + 0.1, 0.2, 1)},
                  {"", Alpha, {{beam.delay, 0}, {beam.delay + 0.03, 1}, {arrival - 0.12, 1}, {arrival, 0}}}});

  Spray wake{.colors = {hue.base, hue.pale}, .count = 50, .size = 34, .speed = 110 * beam.width, .delay = beam.delay};
  // The emitter moves with "wake" on the same ramp as the comet, and the world space set by Stream
  // leaves the sparkles lying along the path.
  ParticleSettings& settings = Stream(AddSparkles(axis.AddChild("wake"), wake)).settings;
  settings.loop = false;
  // These two lines must follow Stream, which sets an endless loop of one second. Sparkles stop
  // 0.08 s before the comet arrives, so the flight has to be longer than that.
  settings.duration = arrival - beam.delay - 0.08;
  Animate(*axis.Find("wake"), {{"", X, Ramp(beam.delay, arrival, 0, kLongestLine * kCell, Ease::Linear)}});
}

}  // namespace

Entity& AddFlare(Entity& parent, const Flare& flare) {
  // The light is made at size 1, so the flare's from and to act as its size.
  return Animate(AddLight(parent, flare.sprite, flare.color, 1, flare.sorting), TracksOf(flare));
}

void AddRing(Entity& parent, const Flare& flare) {
  Animate(AddLightRing(parent, flare.sprite, flare.color, flare.sorting), TracksOf(flare));
}

void AddRing(Entity& parent, Color color, double size, double seconds, double delay) {
  AddRing(parent,
          {.sprite = "fx/band", .color = color, .from = size / 6, .to = size, .seconds = seconds, .delay = delay});
}

void AddFlash(Entity& parent, Color color, double size, double delay) {
  // A coloured glow lies behind, and a flash half as long goes off over it. For size 100 the glow
  // grows from 60 to 130 and the flash from 40 to 85.
  Painted(AddFlare(parent, {.color = color,
                            .from = size * 0.6,
                            .to = size * 1.3,
                            .seconds = 0.34,
                            .delay = delay,
                            .sorting = order::kBackLight}));
  AddFlare(parent,
           {.sprite = "fx/flash", .from = size * 0.4, .to = size * 0.85, .seconds = 0.17, .delay = delay, .spin = 25});
}

ParticleSystem& AddDebris(Entity& parent, Matter matter, const Spray& spray) {
  const bool floats = matter == Matter::Feathers;
  // The directions leave out 110 degrees around straight down, so pieces are thrown up or outwards
  // before gravity takes them. Feathers sink slowly with more drag, and drops do not spin.
  return AddParticles(parent, spray, order::kDebris,
                      {.sprites = PicturesOf(matter),
                       .lifetime = {0.42, 0.6},
                       .direction = {-35, 215},
                       .radius = {4, 20},
                       .gravity = {0, floats ? -260 : -1150},
                       .drag = floats ? 4 : 1.4,
                       .rotation = {0, 360},
                       .spin = matter == Matter::Drops ? Spread(0) : Spread(-560, 560),
                       .sizeOverLife = {{0.5, 1}, {1, 0.35}},
                       .alphaOverLife = {{0.75, 1}, {1, 0}}});
}

ParticleSystem& AddSparkles(Entity& parent, const Spray& spray) {
  return AddParticles(parent, spray, order::kLight,
                      {.sprites = {"fx/spark"},
                       .additive = true,
                       .lifetime = {0.35, 0.58},
                       .radius = {2, 14},
                       .drag = 4,
                       .spin = {-120, 120},
                       .sizeOverLife = {{0, 0.3}, {0.2, 1}, {1, 0}}});
}

ParticleSystem& AddStreaks(Entity& parent, const Spray& spray) {
  return AddParticles(parent, spray, order::kLight,
                      {.sprites = {"fx/streak"},
                       .additive = true,
                       .lifetime = {0.22, 0.4},
                       .radius = {10, 24},
                       .drag = 4,
                       .alignToMotion = true,
                       .sizeOverLife = Curve::Between(1, 0.25)});
}

ParticleSystem& AddSmoke(Entity& parent, const Spray& spray) {
  // Puffs start further out the larger they are: size 40 spreads them 8 to 20 from the middle. The
  // pull is upwards here, so the smoke rises.
  return AddParticles(parent, spray, order::kActor,
                      {.sprites = {"fx/puff"},
                       .lifetime = {0.4, 0.6},
                       .radius = {spray.size * 0.2, spray.size * 0.5},
                       .gravity = {0, 120},
                       .drag = 5,
                       .rotation = {-30, 30},
                       .spin = {-50, 50},
                       .sizeOverLife = {{0, 0.4}, {0.3, 1, Ease::OutQuad}, {1, 0.7}},
                       .alphaOverLife = {{0.25, 1}, {1, 0}}});
}

ParticleSystem& AddBubbles(Entity& parent, const Spray& spray) {
  return AddParticles(parent, spray, order::kMarking,
                      {.sprites = {"fx/bubble"},
                       .lifetime = {0.5, 0.9},
                       .direction = {60, 120},
                       .area = {kCell * 0.8, kCell * 0.7},
                       .sizeOverLife = {{0, 0}, {0.3, 1}}});
}

ParticleSystem& Stream(ParticleSystem& system) {
  ParticleSettings& settings = system.settings;
  // The count becomes the rate and the opening burst goes to 0. Call this once for a system: a
  // second call would move that 0 into the rate and stop the stream.
  settings.rate = std::exchange(settings.burst, 0);
  settings.duration = 1;
  settings.loop = true;
  settings.worldSpace = true;
  return system;
}

void AddGathering(Entity& parent, std::vector<Color> colors, double radius, double seconds, double delay) {
  // The last streak sets off one flight before the end and arrives on time. For 0.5 s the flight
  // takes 0.3 s and streaks are sent for 0.2 s; from about 0.58 s on the flight stays at 0.35 s.
  // The time must be above 0, as the speed is divided by the flight.
  const double flight = std::min(seconds * 0.6, 0.35);
  // The ring shrinks towards the middle. It takes its colour here, before the list is moved into
  // the streaks, and the list must hold at least one.
  AddRing(parent, {.sprite = "fx/band",
                   .color = colors.front(),
                   .from = radius * 2,
                   .to = radius * 0.4,
                   .seconds = std::min(seconds, 0.5),
                   .delay = delay,
                   .ease = Ease::InSine});
  ParticleSettings& settings = AddStreaks(parent, {.colors = std::move(colors), .size = 30, .delay = delay}).settings;
  settings.burst = 6;
  settings.rate = 45;
  settings.duration = seconds - flight;
  settings.lifetime = flight;
  settings.radius = radius;
  // A negative speed draws the streaks inwards over 85% of the radius, so they end just short of
  // the middle. That holds only without drag, which is why it is cleared next.
  settings.speed = -0.85 * radius / flight;
  settings.drag = 0;
  settings.alphaOverLife = {{0, 0}, {0.3, 1}, {0.8, 1}, {1, 0}};
}

void AddTail(Entity& parent, Color color, double width) {
  auto& ribbon = parent.AddChild("tail").Add<TrailRenderer>();
  ribbon.sprite = "fx/ribbon";
  ribbon.sorting = order::kTrail;
  ribbon.seconds = 0.22;
  ribbon.startWidth = width;
  ribbon.endWidth = 2;
  ribbon.startColor = color.WithAlpha(0.85);
  ribbon.endColor = color.WithAlpha(0);
  // The stream works in world space, so the sparkles stay behind as the parent flies on. They are
  // moved from the light order to that of the ribbon.
  Stream(AddSparkles(parent, {.colors = {color, kWarmLight}, .count = 26, .size = 22, .speed = 60})).sorting =
      order::kTrail;
}

void AddExplosion(Entity& parent, const Hue& hue, double radius, double delay) {
  // A radius of 110 gives 10 pieces and, by whole division, 3 warm puffs below. Under a radius of
  // 33 there are no warm puffs.
  const int pieces = static_cast<int>(radius / 11);
  // Listing the base hue three times weights the smoke towards it.
  AddSmoke(parent, {.colors = {hue.base, hue.base, hue.base, hue.pale},
                    .count = pieces,
                    .size = 40 + radius * 0.22,
                    .speed = radius * 4,
                    .delay = delay + 0.02});
  AddSmoke(parent, {.colors = {kWarmLight, kGold},
                    .count = pieces / 3,
                    .size = 30 + radius * 0.2,
                    .speed = radius * 1.6,
                    .delay = delay + 0.04});
  AddFlash(parent, hue.base.WithAlpha(0.55), radius * 1.2, delay);
  AddShockWave(parent, hue.base, radius * 2.1, delay);
  // A smaller, paler wave follows 0.07 s later inside the first.
  AddShockWave(parent, hue.pale.WithAlpha(0.6), radius * 1.5, delay + 0.07);
  AddStreaks(parent,
             {.colors = {hue.base, hue.pale}, .count = pieces, .size = 64, .speed = radius * 5.5, .delay = delay});
  AddDebris(parent, Matter::Shards,
            {.colors = {hue.base, hue.pale}, .count = pieces, .size = 20, .speed = radius * 3, .delay = delay});
}

void AddBeam(Entity& parent, const Hue& hue, const Beam& beam) {
  const double sweep = kLongestLine * beam.secondsPerCell;
  // Only this axis is turned, so everything below can work along x.
  Entity& axis = parent.AddChild("beam").SetLocalRotation(beam.angle);
  // A broad band in the hue lies under a thin white core. At width 1 they are 352 and 77 thick.
  for (const auto& [color, thickness] : {std::pair{hue.base, 0.32}, std::pair{kWhite, 0.07}}) {
    Animate(
        Painted(AddLight(axis, "fx/beam", color, 1, order::kLight)),
        {{"", ScaleX, Ramp(beam.delay, beam.delay + sweep, kCell, 2.3 * kLongestLine * kCell, Ease::OutSine)},
         {"",
          ScaleY,
          {{beam.delay + sweep * 0.6, thickness * beam.width * 1100}, {beam.delay + sweep + 0.22, 20, Ease::InQuad}}},
         {"", Alpha, Flicker(beam.delay, sweep + 0.25, 1)}});
  }
  // Each comet has its own arm, because AddComet looks up its "wake" by name, and the half turn
  // sends the second one the opposite way.
  for (const double turn : {0, 180}) AddComet(axis.AddChild("arm").SetLocalRotation(turn), hue, beam);
}

Tracks Burst(double time) {
  // The swelling leads up to the given time and is cut off at 0: for time 0.1 it runs from 0 to
  // 0.16 s. The fade begins at the time itself, so the piece vanishes while still growing.
  return {{"", Scale, Ramp(std::max(time - 0.2, 0.0), time + 0.06, 1, 1.35, Ease::InQuad)},
          {"", Alpha, Ramp(time, time + 0.06, 1, 0)}};
}

// OutBack carries the scale a little past 1 before it settles there. Callers add a track for alpha
// when the thing has to go again.
Tracks Sprout(double delay, double seconds) { return {{"", Scale, Ramp(delay, delay + seconds, 0, 1, Ease::OutBack)}}; }

}  // namespace looks
