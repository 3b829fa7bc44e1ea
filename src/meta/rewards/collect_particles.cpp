/*
 * Emits small pictures at a steady rate for a set time and moves each one until its life ends.
 * Update adds up the particles owed, lets the virtual Move place each live one, then removes the
 * finished ones. Subclasses change the path by overriding Move alone.
 */
#include "meta/rewards/collect_particles.h"

#include "engine/ui/image.h"

namespace {

constexpr double kBurstSpread = 70;  ///< Degrees to either side.
constexpr double kBurstSpeed = 240;
constexpr double kDrag = 3;
constexpr double kPullExponent = 8;  ///< The pull is faint until late in a particle's life.
constexpr double kSpinPerLife = 120;

}  // namespace

void CollectParticles::Play() {
  emissionLeft = duration;
  // Starting at 1 makes the first Update emit at once.
  owed = 1;
}

void CollectParticles::PlayFrom(Vec2 source, double perSecond) {
  entity.SetPosition(source);
  // AngleOf measures from the right and rotateAngle from straight up, hence the 90 taken off here
  // and added back in Emit.
  SetRotateAngle(AngleOf(Target() - source) - 90);
  SetSpawnRate(perSecond);
  Play();
}

void CollectParticles::Update() {
  if (emissionLeft > 0) {
    emissionLeft -= Time::Delta();
    // The fraction carries over between frames: 20 a second at 60 frames adds a third each time,
    // one particle every three frames.
    for (owed += spawnRate * Time::Delta(); owed >= 1; --owed) Emit();
  }
  for (Particle& particle : particles) {
    particle.age += Time::Delta();
    const double progress = Clamp01(particle.age / lifeTime);
    Move(particle, progress);
    particle.picture->SetPosition(particle.position)
        .SetLocalScale(Clamp01(std::min(progress, 1 - progress) * 8))
        .SetLocalRotation(particle.sideways * progress * kSpinPerLife);
    if (particle.age >= lifeTime) particle.picture->Destroy();
  }
  std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifeTime; });
}

void CollectParticles::Emit() {
  Entity& picture = entity.AddChild("particle", {.size = {particleSize, particleSize}});
  picture.Add<Image>(sprite).preserveAspect = true;
  const double sideways = Random::Cosmetic().Range(-1.0, 1.0);
  const double speed = Random::Cosmetic().Range(0.5, 1.0) * kBurstSpeed * entity.WorldScale().x;
  particles.push_back(
      {picture, entity.Position(), Direction(rotateAngle + 90 + sideways * kBurstSpread) * speed, sideways});
}

void CollectParticles::Move(Particle& particle, double progress) const {
  particle.position += particle.velocity * std::exp(-kDrag * particle.age) * Time::Delta();
  // Halfway through, the pull is 0.5^8, about 0.004. At the end it is 1, which puts the particle
  // exactly on the target.
  particle.position = Lerp(particle.position, Target(), std::pow(progress, kPullExponent));
}

void ParticlesFollowTarget::Move(Particle& particle, double progress) const {
  const Vec2 across = Direction(AngleOf(Target() - entity.Position()) + 90);
  // The bulge is 0 at both ends and 1 halfway, so each arc starts at the entity and meets the
  // target whatever its sideways number.
  const double bulge = 1 - std::pow(1 - 2 * progress, 2);
  particle.position = Lerp(entity.Position(), Target(), progress) + across * particle.sideways * arcHeight * bulge;
}
