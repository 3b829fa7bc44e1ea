/*
 * Animates the parts of one item while its variants are tried and applied. The controller hands
 * renderers to its effects by index, and each effect then plays on its own part. `SetTarget` has
 * to run while the old picture is still shown, because it keeps that sprite for the blend, and
 * `PlayOnApply` once the renderer holds the new one. Particles come last: the wipe and the bounce
 * both end by running the same spray.
 */
#include "decor/items/design_item_effect.h"

#include "decor/items/design_item_view.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"

using Decor::DesignItemView;

namespace {

constexpr double kSquashTime = 0.25;
constexpr double kBlendTime = 0.5;
constexpr double kBounceTime = 0.325;
constexpr Vec2 kBounceRise{0, 2.5};
constexpr Vec2 kBounceScale{0.75, 1};

}  // namespace

void DesignItemEffect::SetTarget(SpriteRenderer& renderer, DesignItemEffectType type) {
  targetRenderer = renderer;
  effectType = type;
  sourceTexture = renderer.sprite;
  particleSystem->settings.burst = burst.CountFor(renderer);
}

void DesignItemEffect::PlayOnChange() const {
  const Vec2 extents = targetRenderer->WorldBounds().Size() / 2.0;
  // Half width plus half height sets the squash: a sum of 5 or less reads the curve at 0, 45 reads
  // it at 0.5, and 85 or more at 1.
  const double squash = changeScaleEvaluator.Evaluate(Clamp01((extents.x + extents.y - 5) / 80));
  Entity& part = DesignItemView::PartOf(*targetRenderer);
  tween::Kill(part);
  part.SetLocalScale({1 + squash, 1 - squash});
  tween::Scale(part, 1, kSquashTime).SetEase(changeScaleCurve);
}

void DesignItemEffect::PlayOnApply() {
  // The renderer is captured by value, so a spray that runs after the tween still goes to this
  // part even if `SetTarget` has since chosen another.
  const Action<> spray{this, [this, renderer = targetRenderer] { PlayParticle(*renderer); }};
  switch (effectType) {
    case DesignItemEffectType::HorizontalBlendWithParticle:
      Decor::BlendPart(*targetRenderer, *blendMaterial, sourceTexture, -0.05, kBlendTime, spray);
      break;
    case DesignItemEffectType::BounceScaleWithParticle: {
      Entity& part = DesignItemView::PartOf(*targetRenderer);
      tween::Kill(part);
      part.SetLocalScale(1);  // The bounce ends at the scale it starts from, which must not be half a squash.
      tween::Move(part, part.Position() + kBounceRise, kBounceTime).SetEase(bounceScaleCurve);
      tween::Scale(part, kBounceScale, kBounceTime).SetEase(bounceScaleCurve).OnComplete(spray);
      break;
    }
    case DesignItemEffectType::OnlyParticle: spray(); break;
  }
}

void DesignItemEffect::PlayParticle(SpriteRenderer& part) const {
  particleSystem->shape = part;
  particleSystem->entity.SetPosition(entity.Position());
  particleSystem->Play();
}

void DesignItemEffectController::SetTarget(const std::vector<Ref<SpriteRenderer>>& renderers,
                                           DesignItemEffectType effectType) {
  // With three renderers and two effects the third part gets no animation. Effects past the count
  // keep their former target but are not played.
  playingInstanceCount = std::min(renderers.size(), collection.size());
  for (std::size_t index = 0; index < playingInstanceCount; ++index) {
    collection[index]->SetTarget(*renderers[index], effectType);
  }
}

void DesignItemEffectController::PlayOnChange() const {
  for (std::size_t index = 0; index < playingInstanceCount; ++index) collection[index]->PlayOnChange();
}

void DesignItemEffectController::PlayOnApply() const {
  for (std::size_t index = 0; index < playingInstanceCount; ++index) collection[index]->PlayOnApply();
}
