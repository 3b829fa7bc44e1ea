#pragma once

#include "pieces/mixes/bomb_mix_effect.h"

enum class SpawnStringBlockType;
enum class SpawnStringEffectType;

/// A rolling candy: it crushes a cell every 0.2 s until the edge, a pocket or another candy.
///
/// What is seen is the block `SmallCandyRolling`, drawn rolling upwards; the object of its first `SpriteRenderer` is
/// turned to face the roll. `CandyCrush` shows for 0.6 s where it ends.
class SmallCandyMixEffect : public BombMixEffect {
 public:
  /// Rolls from the effect's cell. Towards a side that is not straight it ends where it is.
  void Rolling(Side side);
  /// Rolls after the show of a combination.
  virtual void CreateMix(Side side);

 protected:
  void AfterMix(Slot& slot, Slot* slotFrom, Side swapDirection) override;
  virtual void AfterRollingObjectCreate() {}
  virtual void EndRolling();

  Routine RollAfter(double seconds, Side side);
  /// Puts a pooled object on the rolling candy.
  void Carry(Entity* effect);

  Ref<Entity> objRollingCandy;
  Ref<Entity> objMixAddEffect;
  Ref<Slot> lastPositionSlot;  ///< The last cell that the roll entered, or the one it started in.

 private:
  Routine Roll(Side side);
  Routine Merge(Side side, Ref<Slot> slot);
  void Stop();
  void Trample(Slot& slot, bool untilTheEnd);
};

/// A roll that sets a special off where it stops.
class SmallCandyAfterMixEffect : public SmallCandyMixEffect {
 protected:
  void EndRolling() override;
  virtual SpawnStringBlockType GetAfterChipEffect() const = 0;
  /// Sets the special off, and lasts as long as the roll must go on holding its cells.
  virtual Routine AfterEffect(Ref<Chip> special) = 0;
  /// Shows the colour's effect of the run that begins with `makeRed` for 0.5 s, and then rolls.
  void MakeAndRoll(SpawnStringEffectType makeRed, Side side);

 private:
  Routine SetOffAndEnd(Ref<Chip> special);
};

/// With a line bomb. It carries `SmallCandyHVMixLine` and ends as two line bombs do, under `SmallCandyHVMixRemove`.
class SmallCandyHVBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  void CreateMix(Side side) override;

 protected:
  void AfterRollingObjectCreate() override;
  SpawnStringBlockType GetAfterChipEffect() const override;
  Routine AfterEffect(Ref<Chip> special) override;
};

/// With an area bomb. It carries `SmallCandyBombMixLine` and ends as an area bomb, with `SmallCandyBombMixRemove`.
class SmallCandySimpleBombMixEffect : public SmallCandyAfterMixEffect {
 public:
  void CreateMix(Side side) override;

 protected:
  void AfterRollingObjectCreate() override;
  SpawnStringBlockType GetAfterChipEffect() const override;
  Routine AfterEffect(Ref<Chip> special) override;
};

/// With a rainbow bomb. It carries `SmallCandyRainbowMixLine` and ends by clearing the commonest colour.
class SmallCandyRainbowBombMixEffect : public SmallCandyAfterMixEffect {
 protected:
  void AfterRollingObjectCreate() override;
  SpawnStringBlockType GetAfterChipEffect() const override;
  Routine AfterEffect(Ref<Chip> special) override;
};
