#pragma once

#include <memory>
#include <vector>

#include "decor/items/part_effects.h"

class TextEffectDecorComplete;

namespace Decor {

class DesignItemView;

/// The celebration of a finished room: a title, the room as it was, every item popping back, and a warm flash.
class PostDecorCompleteEffect : public Component {
 public:
  void Setup(const std::vector<Ref<DesignItemView>>& roomItems);
  void Play(double delayTime, Action<> CompleteEvent);
  /// Gives every part the material; with `createCopy` each item has one of its own.
  void SetMaterial(const std::shared_ptr<Material>& material, bool createCopy) const;

  Ref<TextEffectDecorComplete> textEffect;  ///< With a `CanvasGroup`. Its parent, the title group, begins inactive.
  Ref<ParticleSystem> confettiParticleSystem;
  std::shared_ptr<Material> blendMaterial;
  std::shared_ptr<Material> spriteDefaultMaterial;
  std::shared_ptr<Material> brightMaterial;
  PartBurst burst{.minEmitCount = 8, .maxEmitCount = 30};
  Template particleEffectSample;  ///< Makes a `ParticleSystem`.
  Curve itemBrightCurve;          ///< The glow of a part that has come back.
  Ref<Entity> brightEffect;       ///< The final flash; it begins inactive.
  Curve brightCurve;
  double brightDuration = 0.5;

 private:
  struct Item {
    Ref<DesignItemView> view;
    int variantIndex = 0;
    std::vector<Ref<ParticleSystem>> particleSystems;  ///< One for each part.
  };

  Routine Celebrate(double delayTime, Action<> completeEvent);
  void ShowTitle();
  void FadeTitle();
  void Reveal(const Item& item);
  void Flash();

  std::vector<Item> items;
};

}  // namespace Decor
