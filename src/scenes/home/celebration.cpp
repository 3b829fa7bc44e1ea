/*
 * Builds the celebration of a finished room in two halves and hands both to one
 * PostDecorCompleteEffect. The title with its plaque and confetti cannon stands in the world under
 * the root, while the flash, the falling confetti and the two friends lie on the canvas. Both
 * halves are built in full and then switched off, so that the effect can start them by switching
 * them on. Movement comes from animator clips that find child entities by name, and from tweens
 * that drive the title's progress values.
 */
#include "decor/celebration/post_decor_complete_effect.h"
#include "decor/celebration/text_effect_decor_complete.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/render_texture.h"
#include "engine/motion/animator.h"
#include "scenes/home/home_views.h"
#include "scenes/ui/kit.h"

namespace home {
namespace {

// On the time line of the finale's clip. The friends' exit is counted back from it: they begin to
// sink at 4.0 and are down at 4.4.
constexpr double kFinaleTime = 4.5;
constexpr Color kFlash = Rgb(0xfff3c4);

/// Letters the title in the player's language, and plays its entrance.
class TitleEntrance : public Component {
 public:
  // Draws the text once into a texture for the mesh, then switches the text off so that the
  // letters don't show twice. This component sits on the title and not on the lettering, so its
  // tweens aren't switched off with it.
  void Start() override {
    // At least 1.5 pixels to a unit, and more on tall screens. A height of 1080 gives 2, so
    // lettering of 600 by 200 gets a texture of 1200 by 400; a height of 720 would give 1.33 and
    // is raised to 1.5.
    const Vec2 pixels = lettering->entity.Size() * std::max(1.5, Screen::Size().y / 540);
    mesh->texture = RenderTexture::Make(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    lettering->RenderInto(*mesh->texture);
    lettering->entity.SetActive(false);

    // Set by hand because the tween below waits 0.25 before it starts. The bounce begins at 0.8,
    // while the blow still runs until 0.25 + 0.9 = 1.15, so the two overlap.
    title->blowProgress = -0.65;
    tween::Value(*this, -0.65, 1, 0.9, [this](double value) { title->blowProgress = value; }).SetDelay(0.25);
    tween::Value(*this, 0, 1, 1.4, [this](double value) { title->bounceProgress = value; })
        .SetEase(Ease::Linear)
        .SetDelay(0.8)
        .SetLoops(3);
  }

  Ref<TextEffectDecorComplete> title;
  Ref<MeshRenderer> mesh;
  Ref<Text> lettering;
};

// Each track names a child of `object`, so a child that is renamed needs its track renamed too.
void PlayOnce(Entity& object, std::vector<Track> tracks) {
  object.Add<Animator>(AnimatorGraph{.clips = {{.name = "play", .tracks = std::move(tracks)}}});
}

// Holds 0 until `delay`, then reaches 1 in 0.45, overshooting a little on the way because of
// OutBack.
Curve SpringUp(double delay) { return {{delay, 0}, {delay + 0.45, 1, Ease::OutBack}}; }

/// What stands behind the letters. It is laid out in canvas units, twenty to each of the mesh's.
void AddPlaque(Entity& title) {
  Entity& plaque = title.AddChild("plaque").SetLocalScale(0.05);
  // Plaque, letters and confetti share the Overlay layer with orders 0, 1 and 2, which puts the
  // letters in front of the plaque and the confetti in front of both.
  plaque.Add<SortingGroup>(Sorting{SortingLayer::Overlay, 0});
  // Glow and rays get a parent of their own, so that one track scales them together.
  Entity& light = plaque.AddChild("light");
  ui::AddGlow(light, {}, 900, Rgb(0xfffbe8, 0.85));
  ui::AddRays(light, {}, 860, Rgb(0xfff6c8));

  std::vector<Track> tracks{{"light", Property::Scale, SpringUp(0)}, {"banner", Property::Scale, SpringUp(0.05)}};
  // The middle star comes last, and so lies over its neighbours. The names run from left to right
  // as star0, star1 and star2, and so do the delays: 0.98, 1.2 and 1.42.
  for (const int side : {-1, 1, 0}) {
    const std::string name = fmt::format("star{}", side + 1);
    const double size = side == 0 ? 150 : 112;
    ui::AddIcon(plaque, name, "icons/star", {side * 118, side == 0 ? 150 : 122}, size)
        .entity.SetLocalRotation(side * -16);
    tracks.push_back({name, Property::Scale, SpringUp(1.2 + (0.22 * side))});
  }
  ui::AddImage(plaque, "banner", "home/title_banner");
  ui::AddTwinkles(plaque, {0, 40}, {820, 380}, 9);
  PlayOnce(plaque, std::move(tracks));
}

TextEffectDecorComplete& AddTitle(Entity& group) {
  Entity& object = group.AddChild("title");
  object.Add<CanvasGroup>();
  AddPlaque(object);

  auto& title = object.Add<TextEffectDecorComplete>();
  title.scaleCurve = Curve::Between(0, 1, Ease::OutBack);
  title.tweenScaleCurve = Curve::Between(0, 1, Ease::OutQuad);
  // Begins and ends at 0, so that the repeated loops of the bounce join without a jump.
  title.bounceCurve = {{0, 0}, {0.18, 1}, {0.4, -0.4}, {0.58, 0.15}, {0.75, 0}};
  title.bounceX = 0.7;
  title.bounceY = 0.35;

  auto& entrance = object.Add<TitleEntrance>();
  entrance.title = title;
  entrance.mesh = object.Add<MeshRenderer>();
  entrance.mesh->sorting = {SortingLayer::Overlay, 1};
  TextStyle style = ui::TitleStyle(62);
  style.fill = ui::kCream;
  entrance.lettering =
      ui::AddText(object, "lettering", ui::Localized("home_room_complete"), style, {.size = {600, 200}});
  return title;
}

// What the cannon and the rain have in common. Size, speed and area are left to the callers, since
// one works in world units and the other in canvas units. The pieces stay opaque for 85% of their
// life and then fade.
ParticleSettings Confetti() {
  return {
      .sprites = {"home/confetti_1", "home/confetti_2", "home/confetti_3"},
      .colors = {ui::kSunshine, ui::kCoral, ui::kBlue, ui::kGreen, ui::kRed, Rgb(0xb46cf5), kWhite},
      .lifetime = {3, 4},
      .rotation = {0, 360},
      .spin = {-420, 420},
      .alphaOverLife = {{0.85, 1}, {1, 0}},
  };
}

/// Shot up from the bottom edge of the screen.
ParticleSystem& AddConfettiCannon(Entity& group) {
  ParticleSettings settings = Confetti();
  settings.burst = 130;
  settings.rate = 45;
  settings.duration = 3;
  settings.delay = 0.5;
  settings.size = {0.9, 1.7};
  settings.speed = {70, 150};
  // Degrees, with 90 straight up: a fan of 28 to either side. The rain below uses 250 to 290,
  // which is 20 to either side of straight down.
  settings.direction = {62, 118};
  settings.area = {70, 0};
  settings.gravity = {0, -24};
  settings.drag = 2.2;
  auto& confetti = group.AddChild("confetti").Add<ParticleSystem>(settings);
  confetti.sorting = {SortingLayer::Overlay, 2};
  return confetti;
}

/// A flash, falling confetti and stars, and the two friends cheering from the corners.
Entity& AddFinale(Entity& canvas) {
  Entity& finale = canvas.AddChild("finale").Stretch();
  // Renamed so that the "flash" tracks find it.
  ui::AddGlow(finale, {}, 1500, kFlash).entity.name = "flash";
  ui::AddIcon(finale, "ring", "home/ring", {}, 1500).color = kFlash;
  // Flash and ring are scaled to 0 just after they have faded out, at 1.31 and 0.81, so that
  // neither stays stretched over the screen while the clip runs on.
  std::vector<Track> tracks{
      {"flash", Property::Alpha, {{0, 0}, {0.12, 1}, {1.3, 0, Ease::OutQuad}}},
      {"flash", Property::Scale, {{0, 0.5}, {0.4, 1.4, Ease::OutCubic}, {1.3, 1.4}, {1.31, 0}}},
      {"ring", Property::Alpha, {{0.2, 1}, {0.8, 0}}},
      {"ring", Property::Scale, {{0, 0}, {0.8, 1, Ease::OutCubic}, {0.81, 0}}},
  };

  // Maya stands in the left corner and Theo, mirrored, in the right, so that they face each other.
  // The offset, the anchor and the facing must change together.
  for (const bool theo : {false, true}) {
    const char* name = theo ? "theo" : "maya";
    ui::AddCharacter(finale, name, {.at = {theo ? -110 : 110, -10}, .anchor = {theo ? 1 : 0, 0}},
                     {.person = theo ? ui::Person::Theo : ui::Person::Maya,
                      .scale = 0.75,
                      .facesLeft = theo,
                      .expression = Character::Expression::Happy,
                      .wavesWhenShown = true});
    const Curve rise{
        {0.2, -320}, {0.65, 0, Ease::OutBack}, {kFinaleTime - 0.5, 0}, {kFinaleTime - 0.1, -320, Ease::InBack}};
    tracks.push_back({name, Property::Y, rise});
  }

  ParticleSettings rain = Confetti();
  // Listed twice beside three confetti sprites, the sparkle makes up two of the five choices.
  rain.sprites.insert(rain.sprites.end(), {"ui/sparkle", "ui/sparkle"});
  rain.burst = 50;
  rain.rate = 90;
  // The last pieces leave at 1.8 and live 2.6 at most, so the rain is over by 4.4, within
  // kFinaleTime.
  rain.duration = 1.8;
  rain.lifetime = {2.2, 2.6};
  rain.size = {12, 24};
  rain.speed = {120, 300};
  rain.direction = {250, 290};
  rain.area = {1260, 0};
  rain.gravity = {0, -40};
  finale.AddChild("rain", {.at = {0, 20}, .anchor = anchor::kTop}).Add<ParticleSystem>(rain);

  PlayOnce(finale, std::move(tracks));
  finale.SetActive(false);
  return finale;
}

}  // namespace

Decor::PostDecorCompleteEffect& AddCelebration(Entity& root, Entity& canvas) {
  // This entity stays active and carries the effect. Only the group below it is switched off, so
  // the effect can still run and switch the group on.
  Entity& object = root.AddChild("celebration");
  auto& effect = object.Add<Decor::PostDecorCompleteEffect>();

  Entity& group = object.AddChild("title_group").SetLocalScale(1.45);
  effect.textEffect = AddTitle(group);
  // The parent's 0.6 works against the group's 1.45 and leaves the confetti at 0.87 of its own
  // units.
  effect.confettiParticleSystem = AddConfettiCannon(group.AddChild("unscaled").SetLocalScale(0.6));
  group.SetActive(false);

  effect.blendMaterial = Material::Make(Shader::CrossFade);
  effect.brightMaterial = Material::Make(Shader::Bright);
  // The function itself is handed over, so the effect can add sparkles to entities that are chosen
  // later.
  effect.particleEffectSample = AddItemSparkles;
  effect.burst.particleCountEvaluator = Curve::Between(0, 1, Ease::OutQuart);
  // This curve and brightCurve both return to 0, so no extra brightness is left at the end.
  effect.itemBrightCurve = {{0, 0}, {0.3, 1.6}, {1, 0}};
  effect.brightEffect = AddFinale(canvas);
  effect.brightCurve = {{0, 0}, {0.08, 1}, {0.3, 0.7}, {1, 0}};
  effect.brightDuration = 4;
  return effect;
}

}  // namespace home
