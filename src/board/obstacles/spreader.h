#pragma once

#include <optional>
#include <vector>

#include "board/obstacles/block_interface.h"
#include "board/obstacles/stand_in.h"

/// An obstacle that covers other cells' pieces in its turn: the pastry bag and the slime. A hit stuns it, the hammer
/// ends it, and it never leaves its cell.
class Spreader : public BlockInterface {
 public:
  void Awake() override;

  bool EnableBoosterHammer() const override { return !isCrushed; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(Match3::BoosterType boosterType) override;

  bool isCrushed = false;

 protected:
  /// An effect that stands in for the body for a time.
  struct Pose {
    SpawnStringEffectType effect;
    double seconds;
    std::optional<SpawnStringEffectType> then;  ///< Stays until the next pose. Without it the body comes back.
  };

  virtual void StunnedByCrush() = 0;
  virtual void CrushByMagicHammer() = 0;

  /// Cuts short the pose before it, so that the obstacle is never seen twice.
  RoutineHandle Strike(const Pose& pose);
  virtual void OnBodyShown() {}

  bool looksStunned = false;

 private:
  Routine Hold(Pose pose);
  void ShowBody(bool shown) const;

  std::vector<Ref<SpriteRenderer>> body;
  StandIn standIn;
  RoutineHandle posing;
};
