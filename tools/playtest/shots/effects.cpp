/*
 * Lays out sheets of up to four strips and starts the copies so that all of them reach their
 * intended ages in the same frame. Strips lists what to show, LayOut turns each strip into eight
 * masked windows with a cue for each, and ShootEffects counts down to the picture, spawning every
 * copy when its cue comes up. The cues point into the list of strips, so that list must stay alive
 * and unchanged until the last sheet is done.
 */
#include "board/board_manager.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/spawn/content_assistant.h"
#include "playtest/driver/level_driver.h"
#include "playtest/shots/album.h"
#include "playtest/shots/groups.h"
#include "scenes/level/templates/kit/catalogue.h"
#include "scenes/ui/texts.h"

// Film strips of the board's effects. A strip is a row of copies that were started at different times.
namespace {

using looks::Block;
using looks::Effect;
using looks::Prop;

constexpr int kFrames = 8;
constexpr std::size_t kStripsOnASheet = 4;
constexpr Vec2 kFrameSize{148, 148};
// Leaves a gap of 2 between neighbouring frames and 20 between rows, where the captions go.
constexpr Vec2 kPitch{150, 168};

// Holds a way to make the effect rather than the effect itself, since eight copies are needed and
// each has to start at its own moment.
struct Strip {
  template <class Kind>
  Strip(Kind kind, double seconds, double cells = 2)
      : name(SpawnTable<Kind>::Get(kind)),
        make([kind] { return SpawnTable<Kind>::Spawn(kind); }),
        seconds(seconds),
        cells(cells) {}
  // A string with three values fits both constructors equally well, and the one that is no
  // template wins. With only two values the template would be chosen, so cells has no default here
  // and must be written out. The lambda keeps the bare pointer, so pass a string literal.
  Strip(const char* unpooled, double seconds, double cells)
      : name(unpooled),
        make([unpooled] { return ContentAssistant::main->GetItem(unpooled); }),
        seconds(seconds),
        cells(cells) {}

  std::string name;
  std::function<Ref<Entity>()> make;
  // The age of the last copy in the row; the eight copies divide this time evenly.
  double seconds;
  double cells;  ///< How much of the board a frame shows.
};

std::vector<Strip> Strips() {
  return {
      {Effect::SimpleChipCrushRed, 0.5},
      {Block::BombMakeGreen, 0.48},
      {Block::HBombMakeBlue, 0.44},
      {Block::RainbowBombMake, 0.68},
      {Effect::BombCrushPurple, 0.6, 6},
      {Effect::HBombCrushOrange, 0.7, 9},
      {Effect::HVBombMixCrush, 0.65, 9},
      {Effect::VBombBombMixCrush, 0.9, 9},
      {Effect::BombBombMixCrush, 1.1, 8},
      {Block::RainbowBombUse, 0.8, 3},
      {Block::RainbowRainbowMixMake, 2.6, 6},
      {Effect::RainbowRainbowMixRemove, 0.8, 12},
      {Block::SmallCandyMake, 0.56},
      {Block::SmallCandyRolling, 0.5, 3},
      {Block::LargeCandyMake, 0.48, 5},
      {Effect::LargeCandyCrush, 0.5, 6},
      {Effect::SmallCandyHVMixMakeYellow, 0.48},
      {Effect::SmallCandyBombMixLineRed, 0.5},
      {Effect::ChameleonChipAction, 0.9},
      {Prop::EffectDiggingCollect, 0.6, 3},
      {"Eff_item_hammer", 0.8, 5},
      {"Eff_item_candypack_bomb", 2.8, 8},
      {Effect::TextEffect5Move, 0.88, 11},
      {Effect::BringDownUIEffectDecrease, 0.5},
      {Effect::JellyLayerMake, 0.6},
      {Effect::FillingSweetMilk, 0.5},
      {Effect::JamSpreadBlue, 0.5},
      {Effect::PocketGoalInLeft, 0.5},
      {Prop::CrowMove, 0.58},
      {Prop::CrowBeAttacked, 0.58},
      {Prop::MagicalCrowAttack, 1.1},
      {Prop::MagicalCrowAttackedBlock, 0.6},
      {Effect::PastryBagAction, 1},
      {Effect::PastryBagStunLoop, 1.4},
      {Effect::PastryBagDamaged, 0.7},
      {Effect::ChocolateJailMake, 1, 3},
      {Effect::GreenSlimeParentBreed, 1.1},
      {Effect::GreenSlimeBreedingEndR, 0.66, 3},
      {Effect::GreenSlimePop, 0.55},
      {Effect::GreenSlimeParentDeathStart, 0.4},
      {Effect::RemoveClothButtonHP3, 0.5},
      {Effect::RemoveClothButtonHP1, 1},
      {Effect::RescueFriendCollect, 0.6, 3},
      {Effect::SuccessBuyCandyPack, 1, 5},
  };
}

struct Cue {
  // Also the exact number of steps the copy lives through before the picture.
  int framesBeforeShot;
  // Not owned; points into the vector held by ShootEffects.
  const Strip* strip;
  Ref<Entity> stage;
};

std::vector<Cue> LayOut(Entity& sheet, std::span<const Strip> strips) {
  std::vector<Cue> cues;
  // Four rows of 168 are centred and then lowered by 8, which puts them at 244, 76, -92 and -260.
  double y = kPitch.y * (kStripsOnASheet - 1) / 2 - 8;
  for (const Strip& strip : strips) {
    const std::string caption = fmt::format("{}, {} s", strip.name, strip.seconds);
    ui::AddText(sheet, "caption", caption, ui::OutlinedStyle(13), {.at = {0, y + kPitch.y / 2}});
    for (int frame = 0; frame < kFrames; ++frame) {
      // Dividing by 2.0 keeps the half: the offsets run from -3.5 to 3.5, so x goes from -525 to
      // 525. With whole numbers the row would sit off centre.
      Entity& window =
          sheet.AddChild("window", {.at = {kPitch.x * (frame - (kFrames - 1) / 2.0), y}, .size = kFrameSize});
      window.Add<RectMask>();
      window.Add<SpriteRenderer>("board/cell_1", looks::order::kCell).size = kFrameSize;
      // Scales the stage so that the given number of cells just fills the window's width.
      Entity& stage = window.AddChild("stage").SetLocalScale(kFrameSize.x / (strip.cells * looks::kCell));
      // Counts 60 steps to a second. A strip of 0.5 seconds has 30, so its first copy gets 3.75,
      // cut to 3, and its last gets 30. A strip under 8/60 of a second would give its first copy
      // 0, and the countdown, which stops at 1, would never spawn it.
      cues.push_back({static_cast<int>(strip.seconds * 60 * (frame + 1) / kFrames), &strip, stage});
    }
    y -= kPitch.y;
  }
  return cues;
}

void ShootEffects(Album& album) {
  // A tiny level brings up the scene, then its board and Hud go so that the sheets stand alone.
  LevelDriver level({.board = "r g"}, album.Options());
  BoardManager::main->RemoveBoard();
  Driver::FindNamed("Hud").front()->SetActive(false);

  const std::vector<Strip> strips = Strips();
  for (std::size_t first = 0; first < strips.size(); first += kStripsOnASheet) {
    Entity& sheet = Entity::Create("sheet");
    // The last sheet may hold fewer than four strips, and a subspan must not reach past the end.
    const std::vector<Cue> cues =
        LayOut(sheet, std::span(strips).subspan(first, std::min(kStripsOnASheet, strips.size() - first)));
    // Starts at the oldest copy on the sheet. Spawning comes before the step, so a copy cued at 30
    // gets exactly 30 steps.
    for (int frame = std::ranges::max(cues, {}, &Cue::framesBeforeShot).framesBeforeShot; frame > 0; --frame) {
      for (const Cue& cue : cues) {
        if (cue.framesBeforeShot == frame) cue.strip->make()->SetParent(cue.stage.Get(), false);
      }
      level.Step();
    }
    album.Take(level, fmt::format("effects_{:02}", first / kStripsOnASheet + 1));
    // Without this the next sheet would be drawn together with this one.
    sheet.Destroy();
  }
}

const ShotGroup kEffects("effects", &ShootEffects);

}  // namespace
