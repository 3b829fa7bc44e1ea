/*
 * Holds the size-based particle count and the wipe between two pictures of a part.
 */
#include "decor/items/part_effects.h"

#include "engine/draw/sprite_renderer.h"

namespace Decor {

int PartBurst::CountFor(const SpriteRenderer& part) const {
  constexpr double kLargestQuarter = 1500;
  const Vec2 extents = part.WorldBounds().Size() / 2.0;
  // Half extents of 30 by 25 give 750 / 1500 = 0.5; if the curve answers 0.5, limits of 15 and 35
  // give 25 particles.
  const double share = Clamp01(particleCountEvaluator.Evaluate(Clamp01(extents.x * extents.y / kLargestQuarter)));
  return static_cast<int>(minEmitCount + ((maxEmitCount - minEmitCount) * share));
}

std::shared_ptr<Material> BlendPart(SpriteRenderer& part, const Material& blendMaterial, Sprite old,
                                    double startProgress, double seconds, Action<> done) {
  // Each wipe needs its own copy, or parts blending together would share textures and progress.
  std::shared_ptr<Material> blend = blendMaterial.Copy();
  blend->SetTexture("_SourceTex", old);
  blend->SetTexture("_MainTex", part.sprite);
  blend->SetFloat("_Progress", startProgress);

  // A blend that this one interrupts is not the part's own material.
  std::shared_ptr<Material> own = std::exchange(part.material, blend);
  if (own && own->shader == blend->shader) own = nullptr;

  tween::Value(part, startProgress, 1, seconds, [blend](double progress) {
    blend->SetFloat("_Progress", progress);
  }).OnComplete(part, [&part, blend, own, done = std::move(done)] {
    // If a later blend has taken over the part, its material must stay, but `done` runs
    // regardless.
    if (part.material == blend) part.material = own;
    done();
  });
  return blend;
}

}  // namespace Decor
