#include "core/view_layers.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "meta/effects/letter_effects.h"
#include "meta/effects/screen_pictures.h"
#include "meta/rewards/collect_particles.h"
#include "playtest/driver/game_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"
#include "scenes/popups/level/parts.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/layers.h"

// The display pieces that no screen plays on its own: the space bar's letter effects, the mesh wave, the dim with a
// hole, the backdrop that grows to cover the canvas and the stream that follows its target. They share one stage
// and are caught in motion.
namespace {

/// The letter effects measure their drops in the letters' own units, which are about a letter wide.
constexpr double kLetterUnit = 24;
constexpr double kWordWidth = 480 / kLetterUnit;

/// The game's lettering, measured in letter units.
TextStyle LetterStyle(double size) {
  TextStyle style = ui::NumberStyle(size);
  style.fill = Rgb(0xfff4a8);
  style.size /= kLetterUnit;
  style.outline /= kLetterUnit;
  style.shadow = style.size * 0.08;
  return style;
}

Entity& AddWordRow(Entity& canvas, const char* name, Vec2 at) {
  return canvas.AddChild(name, {.at = at}).SetLocalScale(kLetterUnit);
}

void BuildStage(Entity& canvas) {
  Image& backdrop = ui::AddImage(canvas, "backdrop", "backdrops/start", {.size = {1260, 720}});
  backdrop.entity.Add<BackgroundFitCamera>();

  // A dim over everything but a round hole, in which the words play.
  Entity& hole = canvas.AddChild("hole", {.at = {-120, 60}, .size = {560, 300}});
  hole.Add<SpriteMask>("ui/disc").size = hole.Size();
  Entity& dim = hole.AddChild("dim").Stretch({-1200, -800});
  dim.Add<InvertMaskImage>("ui/rounded").color = ui::kDim.WithAlpha(0.7);

  auto& complete = AddWordRow(canvas, "complete", {-120, 150}).Add<LevelCompleteEffectController>();
  complete.levelCharacters =
      level_popups::AddLettering(complete.entity, "level_complete_1", {{0, 0}, LetterStyle(48), kWordWidth});
  complete.completeCharacters =
      level_popups::AddLettering(complete.entity, "level_complete_2", {{0, -2.8}, LetterStyle(64), kWordWidth});
  auto& victory = AddWordRow(canvas, "victory", {-120, -60}).Add<WellDoneEffectController>();
  victory.characters = level_popups::AddLettering(victory.entity, "win_victory", {{0, 0}, LetterStyle(70), kWordWidth});

  // A ribbon that waves in from the left, as an animation would drive it.
  Entity& ribbon = canvas.AddChild("ribbon", {.at = {-300, -200}}).SetLocalScale(12);
  ribbon.Add<MeshRenderer>().sprite = ui::TonedSprite("ribbon", ui::Tone::Coral);
  const Ref<TextMeshAnimationController> wave = ribbon.Add<TextMeshAnimationController>();
  tween::Value(ribbon, 0, 1, 1.2, [wave](double t) { wave->t = t; }).SetEase(Ease::Linear);

  // Coins to a balance at the side, each on an arc of its own.
  Entity& balance = ui::AddPill(canvas, "coins", {.at = {330, 160}, .size = {150, 40}}, "icons/coin").root;
  auto& stream = canvas.AddChild("stream", {.at = {200, -130}}).Add<ParticlesFollowTarget>();
  stream.sprite = "icons/coin";
  stream.targetTransform = balance;
  stream.SetDuration(1);
  stream.Play();
}

void ShootDisplayPieces(Album& album) {
  // The start screen has the texts loaded; the stage covers it.
  GameDriver driver(album.Options());
  driver.Run(1);
  Entity& stage = Entity::Create("stage");
  BuildStage(ui::AddCanvas(stage, view_layer::kServices).entity);
  driver.Step();
  driver.Type(" ");
  album.TakeSeries(driver, "display_pieces", 4, 0.25);
}

const ShotGroup kDisplayPieces("display_pieces", &ShootDisplayPieces);

}  // namespace
