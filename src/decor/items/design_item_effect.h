#pragma once

#include <memory>
#include <vector>

#include "decor/items/design_item_effect_type.h"
#include "decor/items/part_effects.h"

/// Animates one part of the item whose variants are being tried.
class DesignItemEffect : public Component {
 public:
  /// Remembers the part's present look, which applying a variant blends from.
  void SetTarget(SpriteRenderer& renderer, DesignItemEffectType type);
  /// A squash, for a variant that is tried.
  void PlayOnChange() const;
  void PlayOnApply();
  void PlayParticle(SpriteRenderer& part) const;

  Ref<ParticleSystem> particleSystem;
  Decor::PartBurst burst{.minEmitCount = 15, .maxEmitCount = 35};
  Curve bounceScaleCurve;  ///< Rises and comes back to 0.
  Curve changeScaleCurve;
  Curve changeScaleEvaluator;  ///< How much a part squashes, by its size.
  std::shared_ptr<Material> blendMaterial;

 private:
  Ref<SpriteRenderer> targetRenderer;
  Sprite sourceTexture;
  DesignItemEffectType effectType = DesignItemEffectType::OnlyParticle;
};

/// Lends the scene's few effects to the parts of the selected item.
class DesignItemEffectController : public Component {
 public:
  void SetTarget(const std::vector<Ref<SpriteRenderer>>& renderers, DesignItemEffectType effectType);
  void PlayOnChange() const;
  void PlayOnApply() const;

  std::vector<Ref<DesignItemEffect>> collection;

 private:
  std::size_t playingInstanceCount = 0;
};
