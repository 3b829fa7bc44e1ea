/*
 * Builds the pieces with which a player picks, pays for and changes an item: the tap catcher, the
 * price bubble, the variant picker, the flying currency and the effects on the item itself. Each
 * function creates the entities, adds the component that runs them, fills in its references and
 * curves, and returns it for the scene to connect. What a tap does is left to those components. On
 * the canvas, children added later lie in front, so the order of the calls matters.
 */
#include "decor/design/flying_coins_controller.h"
#include "decor/design/selected_item_info_ui_view.h"
#include "decor/design/variant_element_ui_view.h"
#include "decor/design/variant_selecting_ui_view.h"
#include "decor/items/design_item_effect.h"
#include "decor/items/item_touch.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/layout_row.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"

namespace home {
namespace {

using ui::Tone;

// The layout is made for three: `index - 1` puts the slots at x = -96, 0 and 96, and the picker's
// panel has a fixed width of 352. Another count needs both changed.
constexpr int kVariantSlots = 3;
constexpr double kSlotSize = 88;
constexpr int kItemEffects = 4;

// Grows to full size in the first fifth of a particle's life, then shrinks to a fifth of it.
const Curve kTwinkle{{0, 0}, {0.2, 1, Ease::OutQuad}, {1, 0.2, Ease::InQuad}};

VariantElementUIView& AddVariantSlot(Entity& picker, int index) {
  const Placement place{.at = {(index - 1) * (kSlotSize + 8), 2}, .size = {kSlotSize, kSlotSize}};
  const ui::ButtonParts parts = ui::AddPictureButton(picker, fmt::format("variant{}", index), place, "ui/card");
  auto& element = parts.button->entity.Add<VariantElementUIView>();
  element.button = parts.button;
  element.image = ui::AddImage(*parts.face, "picture", {}, {.at = {0, 1}});
  return element;
}

/// The tags are the picker's own children, so that they lie in front of the selection's frame.
void AddCostTag(Entity& picker, VariantElementUIView& element) {
  // The position is copied from the slot, since the tag isn't its child; a slot moved later would
  // leave its tag behind. The tag's centre is 42 below the slot's, and the slot ends at 44, so the
  // tag straddles the lower edge.
  const Placement place{.at = element.entity.LocalPosition() + Vec2{0, -42}, .size = {62, 28}};
  Entity& tag = ui::AddImage(picker, "cost", "ui/pill_dark", place).entity;
  tag.Add<LayoutRow>(0.0);
  element.costTag = tag;
  element.currencyImage = ui::AddIcon(tag, "currency", "icons/gem", {}, 30);
  element.costText = ui::AddText(tag, "amount", "", ui::OutlinedStyle(18), {.size = {22, 24}});
}

}  // namespace

PointerDownTrigger& AddExitPanel(Entity& canvas) {
  // Fully transparent, so it changes nothing on the screen. It starts switched off, as it would
  // otherwise lie over whatever was added to the canvas before it.
  Entity& panel = ui::AddDim(canvas, kClear).entity;
  panel.name = "exit_panel";
  panel.SetActive(false);
  return panel.Add<PointerDownTrigger>();
}

Decor::SelectedItemInfoUIView& AddPriceBubble(Entity& canvas) {
  Image& bubble = ui::AddBubble(canvas, "price_bubble", {.size = {184, 104}});
  bubble.takesPointer = true;
  Entity& object = bubble.entity;
  object.Add<CanvasGroup>();
  auto& view = object.Add<Decor::SelectedItemInfoUIView>();
  // Both tails are built and handed over, so that the bubble can stand on either side of an item.
  view.tailUp = ui::AddBubbleTail(bubble, "tail", ui::Tail::Up);
  view.tailDown = ui::AddBubbleTail(bubble, "tail_down", ui::Tail::Down);
  view.nameText = ui::AddText(object, "name", "", ui::LabelStyle(20), {.at = {0, 27}, .size = {162, 28}});

  // It only looks like a button: the whole bubble takes the tap.
  const Image& price = ui::AddPlate(object, "price", Tone::Green, {{0, -15}, {134, 50}}, 0.8);
  ui::Pulse(price.entity, 0.04);
  view.currencyImage = ui::AddIcon(price.entity, "currency", "icons/coin", {-36, 3}, 32);
  view.costText = ui::AddText(price.entity, "amount", "", ui::TitleStyle(24, Tone::Green), {{18, 3}, {72, 32}});
  return view;
}

Decor::VariantSelectingUIView& AddVariantPicker(Entity& canvas) {
  Entity& object = canvas.AddChild("picker", {.size = {480, 128}});
  auto& view = object.Add<Decor::VariantSelectingUIView>();
  ui::AddPanel(object, "panel", {.size = {352, 128}});
  for (int index = 0; index < kVariantSlots; ++index) view.elements.emplace_back(AddVariantSlot(object, index));
  // It reaches 8 beyond the slot on each side, which is just the gap between two slots.
  view.selectedOutline = ui::AddImage(object, "selection", "ui/selection", {.size = Vec2{kSlotSize + 16}}).entity;
  // A second loop, because the tags have to be added after the frame, and the frame after the
  // slots.
  for (VariantElementUIView* element : view.elements) AddCostTag(object, *element);

  view.exitButton = ui::AddPictureButton(object, "cancel", {.at = {-181, 2}, .size = {58, 58}}, "ui/close").button;
  const ui::ButtonParts apply =
      ui::AddRoundButton(object, "apply", {.at = {184, 2}, .size = {70, 70}}, Tone::Green, "icons/accept");
  view.applyButton = apply.button;
  view.applyButtonIcon = apply.icon;
  // The same icon the button was built with, so the button is right even before the view first
  // sets it. The view swaps the sprite of `applyButtonIcon` among these three.
  view.applySpriteNormal = "icons/accept";
  view.applySpriteDisable = "icons/lock";
  view.applySpriteAd = "icons/ad";
  return view;
}

FlyingCoinsController& AddFlyer(Entity& canvas, const char* name, Image& source, Color sparks) {
  Entity& object = canvas.AddChild(name);
  auto& flyer = object.Add<FlyingCoinsController>();
  // The source is the picture in the currency bar: its entity marks where the flight begins, and
  // its sprite is used for the coin below.
  flyer.sourceTransform = source.entity;
  flyer.curveEvaluator = Curve::Between(0, 1, Ease::OutSine);

  // The base of both particle systems. Neither plays when it is enabled, so the controller decides
  // when the sparks start.
  ParticleSettings settings{.sprites = {"fx/spark"}, .colors = {sparks, kWhite}, .playOnEnable = false};
  settings.lifetime = {0.35, 0.6};
  settings.size = {18, 36};
  settings.sizeOverLife = kTwinkle;
  // Sparks stay where they were thrown while the emitter moves on, which is what draws a trail.
  settings.worldSpace = true;

  ParticleSettings trail = settings;
  trail.rate = 70;
  trail.loop = true;
  trail.radius = {0, 14};
  trail.speed = {5, 40};
  flyer.coinParticleSystem = object.AddChild("trail").Add<ParticleSystem>(trail);

  ParticleSettings burst = settings;
  burst.burst = 22;
  burst.speed = {140, 340};
  burst.drag = 4;
  flyer.contactParticleSystem = object.AddChild("burst").Add<ParticleSystem>(burst);

  // Added after both particle systems so that it lies in front of its sparks, and hidden until a
  // flight begins.
  flyer.coin = ui::AddIcon(object, "coin", source.sprite, {}, 46).entity;
  flyer.coin->SetActive(false);
  return flyer;
}

ParticleSystem& AddItemSparkles(Entity& object) {
  // Serves both the effects below and the celebration, which gets this function as its sample. No
  // burst or rate is given and nothing plays on enabling: the effect that owns the sparkles throws
  // them. Sizes and speeds are in world units, hence far smaller than those of the flyers.
  auto& sparkles = object.Add<ParticleSystem>(ParticleSettings{
      .sprites = {"fx/spark", "fx/spark", "fx/flash", "fx/star"},
      .colors = {kWhite, ui::kCream, Rgb(0xfff08a)},
      .duration = 0.1,
      .playOnEnable = false,
      .lifetime = {0.7, 1.3},
      .size = {2.2, 4.4},
      .speed = {4, 15},
      .direction = {20, 160},
      .gravity = {0, -5},
      .drag = 2,
      .spin = {-120, 120},
      .sizeOverLife = kTwinkle,
  });
  sparkles.sorting = {SortingLayer::GameEffect};
  return sparkles;
}

DesignItemEffectController& AddItemEffects(Entity& root) {
  Entity& object = root.AddChild("item_effects");
  auto& controller = object.Add<DesignItemEffectController>();
  const auto blend = Material::Make(Shader::CrossFade);
  // A fixed set of effects is made in advance, each with its own sparkles, so that several items
  // can be animated at once.
  for (int index = 0; index < kItemEffects; ++index) {
    Entity& child = object.AddChild("effect");
    auto& effect = child.Add<DesignItemEffect>();
    effect.particleSystem = AddItemSparkles(child.AddChild("sparkles"));
    effect.burst.particleCountEvaluator = Curve::Between(0, 1, Ease::OutQuart);
    // An offset that is 0 at rest: it swells to 0.7, dips to -0.12 and comes back to 0, so the
    // item ends at the size it started with.
    effect.bounceScaleCurve = {{0, 0}, {0.45, 0.7, Ease::OutQuad}, {0.85, -0.12, Ease::InQuad}, {1, 0}};
    effect.changeScaleCurve = Curve::Between(0, 1, Ease::OutBack);
    // Walls and floors fill the screen, and would show what is behind them.
    effect.changeScaleEvaluator = {{0, 0.16}, {0.3, 0.07}, {0.6, 0}};
    effect.blendMaterial = blend;
    controller.collection.emplace_back(effect);
  }
  return controller;
}

}  // namespace home
