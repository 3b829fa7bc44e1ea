/*
 * Gives a prize its text and carries it off when it is collected. An item ends by a plain flight,
 * a stream of particles or shrinking in place; each way runs CompleteAction and afterwards
 * destroys the entity. RewardItemTable makes the items from templates by reward type.
 */
#include "meta/rewards/reward_item.h"

#include "core/audio/audio_manager.h"
#include "core/text/custom_localization.h"
#include "core/util/bezier_flight.h"
#include "core/util/date_time.h"
#include "core/util/utils.h"
#include "engine/draw/particle_system.h"
#include "engine/ui/text.h"
#include "meta/rewards/collect_particles.h"

namespace {

constexpr double kFlightSeconds = 0.65;
constexpr double kShrinkSeconds = 0.35;
constexpr double kSparklesFadeSeconds = 5;
constexpr double kStreamEndSeconds = 3;

}  // namespace

std::string AmountText(const PurchaseRewardItem& item) {
  // For unlimited lives the amount is in seconds, and the division drops the remainder: 900 gives
  // 15 minutes, an hour and a half gives 1 hour.
  if (item.Type != RewardType::CurrencyStaminaInf) return Utils::GetCurrencyNumberString("x", item.Amount);
  if (item.Amount >= kSecondsPerHour) return CustomLocalization::TextOf("time_hours", item.Amount / kSecondsPerHour);
  return CustomLocalization::TextOf("time_minutes", item.Amount / 60);
}

void RewardItemController::SetCount(int count) { CustomLocalization::Show(*textMesh, AmountText({type, count})); }

void RewardItemController::SetAsCollectedMode() {
  textMesh->entity.SetActive(false);
  glow->SetActive(false);
}

void RewardItemController::ShrinkAway() {
  tween::Scale(entity, 0, kShrinkSeconds).OnComplete(this, [this] {
    CompleteAction();
    entity.Destroy();
  });
}

Routine RewardItemController::CollectFlight(Vec2 targetPosition, double delay) {
  if (delay > 0) co_await Seconds(delay);
  const double scale = entity.LocalScale().x;
  // The middle point has the target's x and the item's own height, so the item sets off sideways
  // and comes in vertically.
  const BezierFlight path{entity.Position(), {targetPosition.x, entity.Position().y}, targetPosition};
  // Shrinks to half of the scale it started with, so an enlarged item stays in proportion.
  const Tween flight =
      path.Fly(entity, kFlightSeconds, [this, scale](double u) { entity.SetLocalScale((1 - u / 2) * scale); });
  while (flight.IsActive()) co_await NextFrame();

  AudioManager::Play_SFX(AudioClipId::AddReward);
  CompleteAction();
  parentParticleSystem->Stop();
  spriteRenderer->entity.SetActive(false);
  // The entity outlives its hidden picture so that sparkles already in the air can fade.
  co_await Seconds(kSparklesFadeSeconds);
  entity.Destroy();
}

Routine RewardItemParticle::CollectFlight(Vec2 targetPosition, double delay) {
  if (delay > 0) co_await Seconds(delay);
  parentParticleSystem->Stop();
  tween::Scale(spriteRenderer->entity, 0, collectParticles->GetDuration()).SetEase(Ease::InBack);
  // Must be set before PlayFrom, which aims the burst at the target.
  collectParticles->targetPosition = targetPosition;
  collectParticles->PlayFrom(entity.Position(), 20);
  // Waits for the first particle to land, not the last. With a stream of 0.6 seconds and a life of
  // 0.8 the last lands at about 1.4, well within the wait that follows.
  co_await Seconds(collectParticles->GetParticleMoveDuration());
  CompleteAction();
  co_await Seconds(kStreamEndSeconds);
  entity.Destroy();
}

Ref<RewardItemController> RewardItemTable::Get(RewardType key, Entity* parent) const {
  const auto entry = data.find(key);
  if (entry == data.end()) return {};
  const Ref<RewardItemController> item =
      Entity::Instantiate("reward", entry->second, parent).Get<RewardItemController>();
  // SetCount reads the type to choose its wording, so it has to be set before the item is handed
  // out.
  item->type = key;
  return item;
}
