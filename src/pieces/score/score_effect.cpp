/*
 * Shows the points won as a number that rises from a cell. The static call takes a pooled object,
 * places it and hands over to the component on it, which sets text, colour and movement.
 */
#include "pieces/score/score_effect.h"

#include "core/util/utils.h"
#include "engine/draw/camera.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"

namespace {

constexpr int kBigScore = 2000;
constexpr double kBigScale = 1.4;
/// Only the last six digits fit the label.
constexpr int kShownBelow = 1000000;

}  // namespace

void ScoreEffect::SetScoreEffect(int score, Vec2 pos, int colorId) {
  const Ref<Entity> number = SpawnStringEffect::Show(SpawnStringEffectType::ScoreEffect, pos, TweenTimeValue);
  if (!number) return;
  if (GameMain::main && GameMain::main->GameEffectCamera) number->SetParent(&GameMain::main->GameEffectCamera->entity);
  // Set after the change of parent, as it is relative to it. 2000 points already count as big.
  number->SetLocalScale(score >= kBigScore ? kBigScale : 1);
  number->Get<ScoreEffect>()->StartScoreEffect(score, colorId);
}

void ScoreEffect::StartScoreEffect(int score, int colorId) {
  // 1234567 is shown as 234567.
  label->SetText(Utils::GetCurrencyNumberString(score % kShownBelow));
  // An id outside the array falls back to the first style.
  label->style = fonts[colorId >= 0 && colorId < std::ssize(fonts) ? static_cast<std::size_t>(colorId) : 0];
  tween::LocalMoveY(entity, entity.LocalPosition().y + TweenPosYValue, TweenTimeValue).SetEase(Ease::OutBack);
}
