/*
 * Emits particles over time and works out their look afresh at each draw. A particle stores little
 * more than its birth time, lifetime, seed and the emitter's mapping at birth; its speed, size,
 * colour and the rest are drawn again from the seed in the same order. `Update` therefore only
 * emits, moves the clock and removes the expired. Adding or reordering a random pick in
 * `DrawParticle` changes the picks that follow it.
 */
#include "engine/draw/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;
constexpr int kTriesToHitShape = 12;

double Pick(Generator& random, Spread spread) { return Lerp(spread.min, spread.max, random.Value()); }

template <class T>
T PickOne(Generator& random, const std::vector<T>& choices) {
  return choices.empty() ? T{} : choices[random.Range(0, static_cast<int>(choices.size()))];
}

Vec2 PointIn(Generator& random, const Rect& box) {
  return box.min + (box.Size() * Vec2{random.Value(), random.Value()});
}

struct Motion {
  Vec2 offset;
  Vec2 velocity;
};

Motion MotionAfter(double age, Vec2 launch, const ParticleSettings& settings) {
  // Solves the motion directly from the age, so no error builds up over frames. Zero drag needs
  // its own formula because the other divides by it.
  if (settings.drag <= 0) {
    return {(launch * age) + (settings.gravity * (age * age / 2)), launch + (settings.gravity * age)};
  }
  // The velocity that drag and gravity settle at: gravity -200 with drag 2 tends to -100.
  const Vec2 terminal = settings.gravity / settings.drag;
  const double decay = std::exp(-settings.drag * age);
  return {(terminal * age) + ((launch - terminal) * ((1 - decay) / settings.drag)),
          terminal + ((launch - terminal) * decay)};
}

// The system itself, and those on its entity and its active descendants.
template <class Visit>
void ForFamily(ParticleSystem& system, Visit visit) {
  visit(system);
  for (const Ref<ParticleSystem>& other : system.entity.GetAllInChildren<ParticleSystem>()) {
    // The search also finds the system itself, which has already been visited.
    if (other != &system) visit(*other);
  }
}

}  // namespace

// The parameter is moved from here, so the body must read the member.
ParticleSystem::ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {
  // Effects are built long before they play, so their first use finds the pixels there.
  for (const Sprite sprite : this->settings.sprites) sprite.Preload();
}

void ParticleSystem::Play() {
  ForFamily(*this, [](ParticleSystem& system) {
    // A loop that is already emitting runs on undisturbed; a one-shot effect starts over, and its
    // living particles stay.
    if (!system.emitting || !system.settings.loop) system.Begin();
  });
}

void ParticleSystem::Stop() {
  // Living particles finish their lives; `Clear` is what removes them.
  ForFamily(*this, [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
  ForFamily(*this, [](ParticleSystem& system) { system.particles.clear(); });
}

bool ParticleSystem::IsPlaying() const { return emitting || !particles.empty(); }

int ParticleSystem::ParticleCount() const { return static_cast<int>(particles.size()); }

Rect ParticleSystem::LocalBounds() const { return Rect::Around({}, settings.area); }

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

// The burst waits for the next update, by when a pooled effect has been put in its place.
void ParticleSystem::Begin() {
  emitting = true;
  burstIsDue = true;
  // A delay is negative run time: 0.5 seconds starts at -0.5, and emission begins at 0.
  runTime = -settings.delay;
  owed = 0;
}

void ParticleSystem::Update() {
  if (!IsPlaying()) return;
  if (emitting) AdvanceEmission();
  clock += Time::Delta();
  // Survivors are younger than their lifetime, so a lifetime of 0 never reaches the division in
  // `DrawParticle`.
  std::erase_if(particles, [this](const Particle& particle) { return clock - particle.bornAt >= particle.lifetime; });
}

void ParticleSystem::AdvanceEmission() {
  runTime += Time::Delta();
  if (runTime < 0) return;
  if (std::exchange(burstIsDue, false)) Emit(settings.burst);
  owed += settings.rate * Time::Delta();
  // The fraction is carried over: a rate of 90 owes 1.5 a frame at normal speed, so 1 and 2
  // particles come out in turn.
  const int due = static_cast<int>(owed);
  owed -= due;
  Emit(due);

  if (runTime < settings.duration) return;
  // Keeping the overshoot holds a loop to its period; the delay is not repeated.
  runTime -= settings.duration;
  emitting = settings.loop;
  burstIsDue = true;
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not owed.
  for (; count > 0 && ParticleCount() < kMostParticles; --count) {
    Generator& random = Random::Cosmetic();
    particles.push_back({clock, Pick(random, settings.lifetime), random.Next(), entity.ToWorld(), std::nullopt});
  }
}

Vec2 ParticleSystem::BirthplaceOf(const Particle& particle) const {
  // The inverted seed gives a separate sequence, so finding the birthplace takes no numbers from
  // the picks in `DrawParticle`.
  Generator random(~particle.seed);
  if (!shape) return PointIn(random, LocalBounds());
  Vec2 point = PointIn(random, shape->LocalBounds());
  // Tries at most 12 points in the shape's box and keeps the last, even if it lies outside.
  for (int tries = 1; tries < kTriesToHitShape && !shape->Contains(point); ++tries) {
    point = PointIn(random, shape->LocalBounds());
  }
  // From the shape's space to the world, then into the emitter's space as it was at birth.
  return particle.emitterToWorld.ApplyInverse(shape->entity.ToWorld().Apply(point));
}

void ParticleSystem::Draw(Painter& painter) const {
  if (settings.additive) painter.SetAdditive();
  for (const Particle& particle : particles) {
    // Using the mapping from birth keeps a particle from following the emitter when that moves.
    if (settings.worldSpace) painter.SetSpace(particle.emitterToWorld);
    DrawParticle(painter, particle);
  }
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
  Generator random(particle.seed);
  const Sprite sprite = PickOne(random, settings.sprites);
  if (!painter.Use(sprite)) return;
  // Found at the first draw and then kept, so a shape that moves later doesn't drag the particle
  // along.
  if (!particle.birthplace) particle.birthplace = BirthplaceOf(particle);

  const double age = clock - particle.bornAt;
  const double life = age / particle.lifetime;
  const Vec2 heading = Direction(Pick(random, settings.direction));
  const Motion motion = MotionAfter(age, heading * Pick(random, settings.speed), settings);
  const Vec2 centre = *particle.birthplace + (heading * Pick(random, settings.radius)) + motion.offset;

  double angle = Pick(random, settings.rotation);
  angle += Pick(random, settings.spin) * age;
  // A particle at rest has no direction of motion, so its heading stands in.
  if (settings.alignToMotion) angle += AngleOf(motion.velocity == Vec2{} ? heading : motion.velocity);

  const Rect box = sprite ? sprite.Bounds() : Rect::Around({}, {1, 1});
  const double width = Pick(random, settings.size) * settings.sizeOverLife.Evaluate(life);
  // One factor scales both axes and keeps the picture's proportions: a box 64 wide at width 32 is
  // halved.
  const Vec2 xAxis = Direction(angle) * (width / box.Size().x);
  const Affine place{xAxis, {-xAxis.y, xAxis.x}, centre};

  Color shade = PickOne(random, settings.colors);
  shade.a *= settings.alphaOverLife.Evaluate(life);
  const auto corner = [&](Vec2 uv) { return PaintVertex{place.Apply(box.min + (box.Size() * uv)), uv, shade}; };
  painter.Quad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace engine
