#pragma once

#include <map>
#include <string>

#include "core/player/reward.h"
#include "core/prelude.h"

class CollectParticles;

/// "x50", or a time such as "15m" or "2h" for unlimited lives.
std::string AmountText(const PurchaseRewardItem& item);
constexpr bool IsCurrency(RewardType type) { return type < RewardType::StartBoosterMove; }

/// One prize on show, which flies off when it is collected and then destroys itself.
class RewardItemController : public Component {
 public:
  virtual void SetCount(int count);
  virtual void SetAsCollectedMode();
  void CollectWithTarget(Vec2 targetPosition, double delay) { StartRoutine(CollectFlight(targetPosition, delay)); }
  /// In place of a flight.
  void ShrinkAway();

  Action<> CompleteAction;  ///< Runs when the item has arrived.
  Ref<Image> spriteRenderer;
  Ref<Text> textMesh;
  Ref<ParticleSystem> parentParticleSystem;
  Ref<Entity> glow;
  RewardType type = RewardType::CurrencyCoin;

 protected:
  virtual Routine CollectFlight(Vec2 targetPosition, double delay);
};

/// A prize that dissolves into a stream of small ones.
class RewardItemParticle : public RewardItemController {
 public:
  Ref<CollectParticles> collectParticles;

 protected:
  Routine CollectFlight(Vec2 targetPosition, double delay) override;
};

class RewardItemTable {
 public:
  /// A new item under `parent`, or nothing for a type without a template.
  Ref<RewardItemController> Get(RewardType key, Entity* parent = nullptr) const;

  std::map<RewardType, Template> data;
};
