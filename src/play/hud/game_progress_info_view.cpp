/*
 * Fills the goal panel and keeps it current, with one icon per goal kind in `dicCollectObjs`.
 * `Reset` must run before the updates and lookups can find an icon; for an unknown kind they do
 * nothing or fall back. The bonus phase shrinks the goals away and brings in the coin counter.
 * `BuyEffect` is a routine apart from the panel's state: it flies a purchase to its target and
 * changes moves or labels only on arrival.
 */
#include "play/hud/game_progress_info_view.h"

#include "board/model/map_data_collect_block.h"
#include "core/audio/sound_sfx.h"
#include "core/text/custom_localization.h"
#include "core/text/localization_text.h"
#include "core/util/utils.h"
#include "core/view_layers.h"
#include "engine/ui/text.h"
#include "pieces/animation/animation_controller.h"
#include "pieces/spawn/spawn_string_effect.h"
#include "play/game_main.h"
#include "play/hud/bonus_scale_animation.h"
#include "play/hud/collect_block_view.h"
#include "play/hud/match3_game_ui.h"

namespace Match3 {
namespace {

constexpr double kAppearTime = 0.5;
constexpr double kThrowEffectTime = 1.5;
constexpr double kTextTweenTime = 1.2;

/// Shows an effect of the pool on a part of the interface for a time.
Ref<Entity> ShowOn(Entity& target, SpawnStringEffectType type, double seconds) {
  const Ref<Entity> effect = SpawnStringEffect::Show(type, {}, seconds);
  if (effect) effect->SetParent(&target, false);
  return effect;
}

void WriteAmount(const Entity& effect, int amount) {
  if (const Ref<Text> label = effect.GetInChildren<Text>()) label->SetText(fmt::format("+{}", amount));
}

}  // namespace

void GameProgressInfoView::Reset(std::span<const MapDataCollectBlock> collectBlocks, int gid) {
  // Serves as both a direct call and the language listener, hence the defaulted parameter. `gid`
  // is captured by value because it is needed long after `Reset` returns.
  const auto showLevel = [this, gid](LanguageType = {}) {
    CustomLocalization::Show(*TextLevel, CustomLocalization::TextOf("hud_level", gid));
  };
  showLevel();
  CustomLocalization::UpdateLanguageEvent.Add(this, showLevel);

  for (const MapDataCollectBlock& goal : collectBlocks) {
    const CollectBlockType type = goal.GetCollectBlockType();
    // Goals without a kind or with nothing to collect get no icon.
    if (type == CollectBlockType::Null || goal.count <= 0) continue;
    // Of two goals of one kind the later counts, and its icon takes the earlier one's place.
    Ref<CollectBlockPlayView>& view = dicCollectObjs[type];
    if (!view) view = Entity::Instantiate("goal", GoalSample, GoalGroupTransform).Get<CollectBlockPlayView>();
    view->SetData(type, goal.count, CollectBlockView::GetCollectSprite(type, goal.blockType));
  }
  // Sizing waits until each view has its kind and picture, and it also replaces the pulse that
  // `SetData` starts on some icons.
  for (const auto& [type, view] : dicCollectObjs) view->UpdateSize();
  // Called once the icons exist and have their sizes, since a listener may arrange them.
  goalsShown();
  AnimationController::Instance()->RegistGoalAnimation();
}

void GameProgressInfoView::UpdateCollect(CollectBlockType collectBlockType, int count) {
  const auto found = dicCollectObjs.find(collectBlockType);
  if (found == dicCollectObjs.end()) return;
  found->second->UpdateTargetCount(count);

  // The number above is always written; only the effect is limited. Of changes at 0, 0.05 and 0.12
  // seconds, the first and third show one.
  if (!IsActiveAndEnabled() || !enableCreateCollectEffect) return;
  enableCreateCollectEffect = false;
  tween::Delay(*this, 0.1, [this] { enableCreateCollectEffect = true; });
  ShowOn(found->second->targetImage->entity, SpawnStringEffectType::BringDownUIEffectDecrease, 0.9);
}

Ref<Entity> GameProgressInfoView::GetCollectObject(CollectBlockType type) const {
  const auto found = dicCollectObjs.find(type);
  return found == dicCollectObjs.end() ? nullptr : &found->second->entity;
}

Vec2 GameProgressInfoView::GetCollectObjectPosition(CollectBlockType type) const {
  const auto found = dicCollectObjs.find(type);
  // Without an icon the group's own position is returned, so a flight still has somewhere to go.
  return found == dicCollectObjs.end() ? GoalGroupTransform->Position() : found->second->targetImage->entity.Position();
}

void GameProgressInfoView::UpdateBonusCoin(int count, bool playBonusEffect) {
  bonusCoinText->SetText(Utils::GetCurrencyNumberString(count));
  if (playBonusEffect) bonusCoin->Get<BonusScaleAnimation>()->Trigger();
}

void GameProgressInfoView::OnFestivalStart() {
  for (const auto& [type, view] : dicCollectObjs) tween::Scale(view->entity, 0, 0.35);
  goalCaption->ApplyTextWithKey("hud_bonus");
  bonusCoin->SetActive(true);
  // The coin starts to grow at 0.3 seconds, just before the icons finish shrinking at 0.35.
  tween::Scale(bonusCoin->SetLocalScale(0.0), 1, 0.35).SetDelay(0.3).SetEase(Ease::OutBack);
}

Routine GameProgressInfoView::BuyEffect(SpawnStringEffectType effectType, Ref<Entity> target, int numOfItem,
                                        Vec2 startPos) {
  // Its lifetime of 0.5 + 1.5 seconds spans both waits below.
  const Ref<Entity> item = SpawnStringEffect::Show(effectType, startPos, kAppearTime + kThrowEffectTime);
  if (!item) co_return;
  // Lives in the routine's frame, so it lasts across both waits until the routine ends.
  const BusyHold hold(&GameMain::throwingMoveEffectCount);
  item->viewLayer = view_layer::kFlights;
  item->SetLocalScale(0.0);
  WriteAmount(*item, numOfItem);
  tween::Scale(*item, 1, kAppearTime);
  SoundSFX::Play(SFXIndex::BuyBooster);
  co_await Seconds(kAppearTime);

  // The target lies on the interface but the item flies in the board's world, so the point is
  // converted first.
  const Vec2 end = Match3GameUI::ToGameCamera(target->Position());
  // Different easings for x and y bend the path instead of drawing a straight line.
  tween::MoveX(*item, end.x, kThrowEffectTime).SetEase(Ease::InOutBack);
  tween::MoveY(*item, end.y, kThrowEffectTime).SetEase(Ease::InOutCubic);
  tween::Scale(*item, 1.18, kThrowEffectTime / 2);
  // The item swells to 1.18 in the first 0.75 seconds and shrinks to 0.5 in the second.
  tween::Scale(*item, 0.5, kThrowEffectTime / 2).SetDelay(kThrowEffectTime / 2);
  co_await Seconds(kThrowEffectTime);

  SoundSFX::Play(SFXIndex::IncreaseBooster);
  if (effectType == SpawnStringEffectType::SuccessBuyMove) {
    GameMain::main->IncreaseMoveCount(numOfItem);
    // Amounts other than 3 and 5 are added without continuing the game.
    if (numOfItem == 5 || numOfItem == 3) GameMain::main->DoGameContinue();
  } else {
    // Nothing is granted here; the labels are only refreshed.
    Match3GameUI::Instance()->UpdateTextBoosterCount();
  }

  ShowOn(*target, SpawnStringEffectType::UIEffectAddMove, 1);
  if (const Ref<Entity> amount = ShowOn(*target, SpawnStringEffectType::TextEffectAddStuffs, kTextTweenTime)) {
    WriteAmount(*amount, numOfItem);
    tween::LocalMoveY(*amount, 30, kTextTweenTime).SetEase(Ease::OutBack);
  }
}

}  // namespace Match3
