/*
 * Runs the celebration as one timed coroutine over the items that Setup recorded. Setup must come
 * before Play and after the player's choices are in the item data, since it copies each variant
 * index. Celebrate waits between steps while tweens run alongside. The title and the flash share
 * `brightMaterial`, so one tween lights every part that wears it; Reveal uses separate materials
 * so that parts can glow alone.
 */
#include "decor/celebration/post_decor_complete_effect.h"

#include "core/audio/audio_manager.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "decor/items/design_item_view.h"
#include "engine/draw/camera.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"

namespace Decor {
namespace {

constexpr double kItemGlow = 1.15;
constexpr double kBlendTime = 0.6;
constexpr double kGlowTime = 0.5;

// The closures hold only a reference, so the material must outlive the tween.
Tween Brighten(Material& material, double brightness, double seconds) {
  return tween::To(
      material, [&material] { return material.GetFloat("_Brightness", 1); },
      [&material](double value) { material.SetFloat("_Brightness", value); }, brightness, seconds);
}

}  // namespace

void PostDecorCompleteEffect::Setup(const std::vector<Ref<DesignItemView>>& roomItems) {
  items.clear();
  for (const Ref<DesignItemView>& view : roomItems) {
    Item& item = items.emplace_back();
    item.view = view;
    item.variantIndex = view->primaryData->variantIndex;
    // Systems are stored in the order of GetSpriteRenderers, and Reveal pairs them with parts by
    // index, so that list must keep its order and length until then.
    for (const Ref<SpriteRenderer>& part : view->GetSpriteRenderers()) {
      ParticleSystem& particles = *Entity::Instantiate("spray", particleEffectSample, &entity).Get<ParticleSystem>();
      particles.settings.burst = burst.CountFor(*part);
      particles.shape = part;
      item.particleSystems.emplace_back(particles);
    }
  }
}

void PostDecorCompleteEffect::Play(double delayTime, Action<> CompleteEvent) {
  StartRoutine(Celebrate(delayTime, std::move(CompleteEvent)));
}

void PostDecorCompleteEffect::SetMaterial(const std::shared_ptr<Material>& material, bool createCopy) const {
  for (const Item& item : items) {
    const std::shared_ptr<Material> given = createCopy ? material->Copy() : material;
    for (SpriteRenderer* part : item.view->GetSpriteRenderers()) part->material = given;
  }
}

// Apart from the first delay, the waits add up to 14.15 seconds plus the reveals. Four items wait
// 0.5, 0.4, 0.3 and 0.25, which brings it to 15.6.
Routine PostDecorCompleteEffect::Celebrate(double delayTime, Action<> completeEvent) {
  co_await Seconds(delayTime);
  ShowTitle();
  co_await Seconds(5.5);
  FadeTitle();
  co_await Seconds(0.5);

  for (const Item& item : items) {
    // A save in the meantime must store the variant that the player chose.
    item.view->primaryData->variantBeforePreview = item.variantIndex;
    item.view->ShowUndecorated();
  }
  co_await Seconds(3);

  Brighten(*brightMaterial, 1, 0.5);
  SetMaterial(brightMaterial, false);
  double interval = 0.5;
  for (const Item& item : items) {
    Reveal(item);
    co_await Seconds(interval);
    interval = std::max(interval - 0.1, 0.25);
  }
  // Together with the last interval this gives the last item at least 0.75 seconds before Flash
  // swaps its material, longer than the blend (0.6) or the glow (0.5).
  co_await Seconds(0.5);

  Flash();
  co_await Seconds(0.15);
  AudioManager::Play_SFX(AudioClipId::BrightStart);
  brightEffect->SetActive(true);
  co_await Seconds(4.5);

  brightEffect->SetActive(false);
  SetMaterial(spriteDefaultMaterial, false);
  completeEvent();
}

void PostDecorCompleteEffect::ShowTitle() {
  // The material keeps its values between uses, Flash's colour among them, so both are set before
  // the parts wear it.
  brightMaterial->SetFloat("_Brightness", 1);
  brightMaterial->SetColor("_BrightColor", kWhite);
  SetMaterial(brightMaterial, false);

  const double halfHeight = Camera::Main()->orthographicSize;
  Entity& group = *textEffect->entity.Parent();
  group.SetLocalScale(group.LocalScale() * (halfHeight / 25)).SetActive(true);
  Entity& confetti = confettiParticleSystem->entity;
  confetti.SetPosition({confetti.Position().x, -halfHeight});

  Brighten(*brightMaterial, 1.075, 0.5).SetDelay(0.35).OnComplete(this, [] {
    AudioManager::Play_SFX(AudioClipId::DecorComplete);
  });
}

void PostDecorCompleteEffect::FadeTitle() {
  // The rise and the fall follow each other, one second each. Celebrate bares the room half a
  // second in, while the light is still growing.
  Brighten(*brightMaterial, 2, 1);
  Brighten(*brightMaterial, 1, 1).SetDelay(1);
  tween::Fade(*textEffect->entity.Get<CanvasGroup>(), 0, 1).OnComplete(this, [this] {
    textEffect->entity.SetActive(false);
  });
}

void PostDecorCompleteEffect::Reveal(const Item& item) {
  DesignItemView& view = *item.view;
  const std::vector<Ref<SpriteRenderer>>& parts = view.GetSpriteRenderers();
  std::vector<Sprite> oldPictures;
  for (const SpriteRenderer* part : parts) oldPictures.push_back(part->sprite);
  view.SetVisualActive(true);
  view.SetVariant(item.variantIndex);
  view.primaryData->variantBeforePreview.reset();

  for (std::size_t index = 0; index < parts.size(); ++index) {
    SpriteRenderer& part = *parts[index];
    const Action<> spray{this, [particles = item.particleSystems[index]] {
                           particles->Play();
                           AudioManager::Play_SFX(AudioClipId::ItemApply);
                         }};
    if (view.effectType == DesignItemEffectType::HorizontalBlendWithParticle) {
      // This glow runs on the material that BlendPart returns, so the loop moves on before the
      // code below can give the part another one.
      const auto blend = BlendPart(part, *blendMaterial, oldPictures[index], 0, kBlendTime, spray);
      Brighten(*blend, kItemGlow, kBlendTime).SetEase(itemBrightCurve);
      continue;
    }
    if (view.effectType == DesignItemEffectType::BounceScaleWithParticle) {
      tween::Scale(DesignItemView::PartOf(part).SetLocalScale(0.8), 1, 0.25).SetEase(Ease::OutBack);
      spray();
    }
    part.material = brightMaterial->Copy();  // The part glows alone.
    Brighten(*part.material, kItemGlow, kGlowTime).SetEase(itemBrightCurve);
  }
}

void PostDecorCompleteEffect::Flash() {
  constexpr double kExtraBrightness = 0.135;
  static constexpr Color kWarmth{0, 0, -0.17647, 0};
  // Revealed parts may wear materials of their own by now; sharing one again lets a single tween
  // light the whole room. At strength 1 the brightness is 1.135 and blue falls from 1 to 0.82353.
  SetMaterial(brightMaterial, false);
  tween::Value(*this, 0, 1, brightDuration, [this](double strength) {
    brightMaterial->SetFloat("_Brightness", 1 + (kExtraBrightness * strength));
    brightMaterial->SetColor("_BrightColor", kWhite + (kWarmth * strength));
  }).SetEase(brightCurve);
}

}  // namespace Decor
