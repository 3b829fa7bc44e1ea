#include "board/obstacles/spreader.h"

#include "engine/draw/sprite_renderer.h"
#include "play/game_main.h"

void Spreader::Awake() {
  BlockInterface::Awake();
  body = entity.GetAllInChildren<SpriteRenderer>(true);
}

void Spreader::BlockCrush(int /*fromCrushId*/, int /*subId*/) {
  if (!isCrushed && !GameMain::main->isMagicHammerUsing) StunnedByCrush();
}

void Spreader::CrushByBooster(Match3::BoosterType boosterType) {
  if (boosterType != Match3::BoosterType::Hammer || isCrushed) return;
  isCrushed = true;
  CrushByMagicHammer();
}

RoutineHandle Spreader::Strike(const Pose& pose) {
  // Without this, the older Hold would wake later, clear the new effect and show the body too
  // early.
  posing.Stop();
  return posing = StartRoutine(Hold(pose));
}

// The pose is taken by value, as the routine outlives the caller's temporary.
Routine Spreader::Hold(Pose pose) {
  ShowBody(false);
  standIn.Show(pose.effect, entity);
  co_await Seconds(pose.seconds);
  if (pose.then) {
    standIn.Show(*pose.then, entity);
    co_return;
  }
  standIn.Clear();
  ShowBody(true);
  OnBodyShown();
}

void Spreader::ShowBody(bool shown) const {
  for (const Ref<SpriteRenderer>& part : body) part->SetEnabled(shown);
}
