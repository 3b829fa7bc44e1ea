/*
 * Draws a tile's level with two renderers and animates the step between levels. SetLevel stores
 * the new level at once and scales the layer that differs, while ShowAtRest restores the plain
 * look when the tween ends or a new change cuts it short.
 */
#include "board/layers/rock_candy.h"

#include "engine/draw/particle_system.h"
#include "engine/draw/sprite_renderer.h"
#include "play/game_main.h"

void RockCandy::SetLevel(int value) {
  change.Kill();
  ShowAtRest();
  const int old = std::exchange(level, std::clamp(value, 0, static_cast<int>(sprites.size())));
  if (level == old) return;

  // The first layer comes and goes as the whole tile; a further one does so on top of the layer below it.
  const int lower = std::min(level, old);
  // From 2 to 1, `sr` shows level 1 while level 2 shrinks on `effSr`. From 0 to 1, `effSr` stays
  // off and the whole tile grows.
  Show(*sr, lower > 0 ? lower : std::max(level, old));
  Show(*effSr, lower > 0 ? std::max(level, old) : 0);
  Entity& layer = lower > 0 ? effSr->entity : entity;
  const bool grows = level > old;
  layer.SetLocalScale(grows ? 0 : 1);
  change = tween::Scale(layer, grows ? 1.0 : 0.0, effSpeed).OnComplete(this, [this] { ShowAtRest(); });
}

bool RockCandy::Crush() {
  if (level == 0) return false;
  SetLevel(level - 1);
  if (chips) chips->Play();
  if (level > 0) return false;
  GameMain::main->DecreaseCollect(CollectBlockType::RockCandy, true);
  return true;
}

void RockCandy::Show(SpriteRenderer& renderer, int shownLevel) const {
  renderer.SetEnabled(shownLevel > 0);
  if (shownLevel > 0) renderer.sprite = sprites.at(static_cast<std::size_t>(shownLevel - 1));
}

void RockCandy::ShowAtRest() {
  entity.SetLocalScale(1);
  effSr->entity.SetLocalScale(1);
  Show(*sr, level);
  Show(*effSr, 0);
}
