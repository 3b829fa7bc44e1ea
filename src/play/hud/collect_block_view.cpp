/*
 * Shows level goals as an icon with a count, during play and after a loss. `SetData` stores the
 * kind and picture and then calls the virtual `UpdateTargetCount`, so the play view's pulse and
 * tick also run on the first fill. `UpdateSize` depends on the stored kind and therefore comes
 * after `SetData`.
 */
#include "play/hud/collect_block_view.h"

#include "board/board_manager.h"
#include "core/boot/game_hub.h"
#include "engine/ui/text.h"
#include "play/game_main.h"
#include "play/hud/collect_icon_table.h"

namespace {

constexpr double kDugItemScale = 1.15;

bool IsDugItem(CollectBlockType type) {
  return type == CollectBlockType::DiggingCandy ||
         (type >= CollectBlockType::DiggingTreasure_G3 && type <= CollectBlockType::DiggingTreasure_G1);
}

// Both steps aim at absolute scales and the old tween is killed first, so a pulse cut short by the
// next one still ends at `restingScale`. Resting at 1.15 with a growth of 1.5, it peaks at 1.725.
void Pulse(Entity& object, double restingScale, double growth, double returnSeconds) {
  tween::Kill(object);
  Sequence(object)
      .Append(tween::Scale(object, growth * restingScale, 0.2))
      .Append(tween::Scale(object, restingScale, returnSeconds));
}

}  // namespace

Sprite CollectBlockView::GetCollectSprite(CollectBlockType type, std::string_view blockTypeName) {
  return type == CollectBlockType::Null ? Sprite() : GameHub::Instance().collectIconTable->GetSprite(blockTypeName);
}

void CollectBlockView::UpdateSize() {
  if (collectType != CollectBlockType::RescueGingerMan) return;
  // An icon 76 wide becomes 46 wide and about 85 high, a 27:50 shape.
  const double width = targetImage->entity.Size().x * 23 / 38;
  targetImage->entity.SetSize({width, width / 27 * 50});
}

void CollectBlockView::SetData(CollectBlockType type, int count, Sprite picture) {
  // The kind has to be stored before the count is written, because `UpdateTargetCount` chooses by
  // it.
  collectType = type;
  targetImage->sprite = picture;
  UpdateTargetCount(count);
}

void CollectBlockView::UpdateTargetCount(int count) {
  targetCount = std::max(count, 0);
  // For friends the label shows what the board still holds, while `targetCount` keeps the number
  // passed in.
  const bool countsFriends = collectType == CollectBlockType::RescueFriend && BoardManager::main;
  targetCountText->SetText(std::to_string(countsFriends ? BoardManager::main->remainRescueFriendInBoard : targetCount));
}

void CollectBlockPlayView::UpdateSize() {
  CollectBlockView::UpdateSize();
  if (!IsDugItem(collectType)) return;
  // The new resting scale is stored for later pulses. The pulse begun by `SetData` still aims at
  // the old one, so it is killed before the scale is set.
  targetImageScale = kDugItemScale;
  tween::Kill(targetImage->entity);
  targetImage->entity.SetLocalScale(targetImageScale);
}

void CollectBlockPlayView::SetData(CollectBlockType type, int count, Sprite picture) {
  // The resting scales are read before the base call, which already starts a pulse from them.
  targetCountTextScale = targetCountText->entity.LocalScale().x;
  targetImageScale = targetImage->entity.LocalScale().x;
  check->SetActive(false);
  CollectBlockView::SetData(type, count, picture);
}

void CollectBlockPlayView::UpdateTargetCount(int count) {
  CollectBlockView::UpdateTargetCount(count);
  // This goal has no number to show, so its tick depends on the game's flag and not on the count.
  if (collectType == CollectBlockType::FerrowConnect) {
    targetCountText->entity.SetActive(false);
    if (GameMain::main && GameMain::main->isConnectedOnlyFerrow) check->SetActive(true);
    return;
  }

  Pulse(targetImage->entity, targetImageScale, pulseGrowth, 0.4);
  Pulse(targetCountText->entity, targetCountTextScale, pulseGrowth, 0.2);
  if (targetCount > 0) return;
  targetCountText->entity.SetActive(false);
  check->SetActive(true);
  tween::Scale(check->SetLocalScale(0.0), 1, 0.3);
}

void CollectBlockByGameOver::SetData(int remain, int target, Sprite picture) {
  ObjCheck->SetActive(false);
  ImageTarget->sprite = picture;
  ImageTarget->SetNativeSize();
  UpdateTargetCount(remain, target);
}

void CollectBlockByGameOver::UpdateTargetCount(int remain, int target) {
  const bool reached = target <= 0;
  ObjCheck->SetActive(reached);
  TextTargetCount->entity.SetActive(!reached);
  ImageTarget->entity.SetLocalScale(reached ? 1.3 : 1.6);
  if (!reached) TextTargetCount->SetText(fmt::format("<color=#ff0000ff>{} </color>/{}", remain, target));
}

void CollectBlockByGameOver::SetDataForTreasure(int remain) {
  TextTreasureHeader->SetText(fmt::format("{}  more", remain));
}
