/*
 * Runs the layers a cell shows besides its piece: rock candy, jelly and an optional empty layer.
 * The Generate methods add the objects, with the jelly and empty layers hidden at first. Painting
 * sets `IsPaintedJelly` at once and shows the layer after an effect, so the state runs ahead of
 * the picture.
 */
#include "board/cells/slot.h"
#include "board/layers/rock_candy.h"
#include "board/model/map_data.h"
#include "core/audio/sound_sfx.h"
#include "core/util/bezier_flight.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"
#include "play/hud/match3_game_ui.h"

namespace {

constexpr double kPaintJellyTime = 1.4;
constexpr double kFirstJellyDelay = 1;
constexpr double kFirstJellyFlightTime = 1;
constexpr double kFirstJellyArc = 300;
constexpr double kFirstJellySplashTime = 1.9;

}  // namespace

void Slot::GenerateRockCandy(int level) {
  if (level <= 0) return;
  rockCandy = AddItem("RockCandy").Get<RockCandy>();
  rockCandy->SetLevel(level);
}

void Slot::RockCandyCrush() {
  // Crush returns true for the last layer alone, so a tile of level 2 triggers the check on its
  // second crush.
  if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  // Unlike a crush, this does not count towards the goal.
  if (IsExistRockCandy()) rockCandy->Remove();
}

bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->Level() > 0; }

void Slot::GenerateJellyLayer() {
  JellyLayer = AddItem("JellyLayer").Get<SpriteRenderer>();
  JellyLayer->SetEnabled(false);
}

bool Slot::TakesJelly() const { return !isRailRoad && !IsPaintedJelly && MapData::main->target == GoalTarget::Jelly; }

void Slot::PaintJelly(bool decreaseCollect) {
  if (!TakesJelly()) return;
  // Set before the effect starts, so that another hit during it is turned away by TakesJelly and
  // the goal is counted once.
  IsPaintedJelly = true;
  if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, true);

  if (const Ref<Entity> splash =
          SpawnStringEffect::Show(SpawnStringEffectType::JellyLayerMake, entity.Position(), kPaintJellyTime)) {
    for (const Ref<SpriteRenderer>& sprite : splash->GetAllInChildren<SpriteRenderer>()) {
      sprite->sorting.layer = SortingLayer::Default;
    }
    // As a child, the splash follows the cell if that moves.
    splash->SetParent(&entity);
  }
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  tween::Delay(*this, kPaintJellyTime, [this] {
    // The layer appears as the splash runs out. It is tested then because it may be missing.
    if (JellyLayer) JellyLayer->SetEnabled(true);
  });
}

// Paints without lowering the goal count. The jelly shows after the delay and the flight, two
// seconds in all.
void Slot::PaintJellyFirst() {
  if (!TakesJelly()) return;
  IsPaintedJelly = true;
  StartRoutine(FlyFirstJelly());
}

Routine Slot::FlyFirstJelly() {
  co_await Seconds(kFirstJellyDelay);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  const Vec2 counter = Match3GameUI::Instance()->GetCollectObjectGameCameraPosition(CollectBlockType::Jelly);
  if (Entity* blob = SpawnStringEffect::Show(SpawnStringEffectType::JamShootPurple, counter, kFirstJellyFlightTime)) {
    BezierFlight::Arc(counter, entity.Position(), kFirstJellyArc)
        .Fly(*blob, kFirstJellyFlightTime,
             [blob](double progress) { blob->SetLocalScale(Utils::Bezier(progress, 1.0, 3.0, 1.0)); });
  }
  co_await Seconds(kFirstJellyFlightTime);

  SpawnStringEffect::Show(SpawnStringEffectType::JamSpreadPurple, entity.Position(), kFirstJellySplashTime);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  JellyLayer->SetEnabled(true);
  isFirstJellyComplete = true;
}

void Slot::GenerateEmptyLayer() {
  // Any other index adds no layer, which is why the two methods below test `EmptyLayer` first.
  switch (jellyModeTileTestLogicIndex) {
    case 1: EmptyLayer = AddItem("JellyLayer").Get<SpriteRenderer>(); break;
    case 2: EmptyLayer = AddItem("Obstacle_D_Blank").GetInChildren<SpriteRenderer>(); break;
    case 3: EmptyLayer = AddItem("Obstacle_pastrybag_tray").SetLocalScale(1.1).GetInChildren<SpriteRenderer>(); break;
    default: break;
  }
  DisableEmptyLayer();
}

void Slot::EnableEmptyLayer() const {
  if (EmptyLayer) EmptyLayer->SetEnabled(true);
}

void Slot::DisableEmptyLayer() const {
  if (EmptyLayer) EmptyLayer->SetEnabled(false);
}
