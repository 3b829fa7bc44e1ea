#include "board/cells/slot.h"
#include "board/layers/rock_candy.h"
#include "board/model/map_data.h"
#include "core/audio/sound_sfx.h"
#include "engine/draw/sprite_renderer.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr double kPaintJellyTime = 1.4;

}  // namespace

void Slot::GenerateRockCandy(int level) {
  if (level <= 0) return;
  rockCandy = AddItem("RockCandy").Get<RockCandy>();
  rockCandy->SetLevel(level);
}

void Slot::RockCandyCrush() {
  if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  if (IsExistRockCandy()) rockCandy->Remove();
}

bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->Level() > 0; }

void Slot::GenerateJellyLayer() {
  JellyLayer = AddItem("JellyLayer").Get<SpriteRenderer>();
  JellyLayer->SetEnabled(false);
}

void Slot::PaintJelly(bool decreaseCollect) {
  if (isRailRoad || IsPaintedJelly || MapData::main->target != GoalTarget::Jelly) return;
  IsPaintedJelly = true;
  if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, false);

  if (const Ref<Entity> splash =
          SpawnStringEffect::Show(SpawnStringEffectType::JellyLayerMake, entity.Position(), kPaintJellyTime)) {
    for (const Ref<SpriteRenderer>& sprite : splash->GetAllInChildren<SpriteRenderer>()) {
      sprite->sorting.layer = SortingLayer::Default;
    }
    splash->SetParent(&entity);
  }
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  tween::Delay(*this, kPaintJellyTime, [this] {
    if (JellyLayer) JellyLayer->SetEnabled(true);
  });
}
