/*
 * Turns a kind, a colour id or a bring-down id into a pooled board object through the shared
 * `SpawnTable` lookup. The enum values are both the keys that the lookup searches by and the
 * numbers that the id methods count from, so the order and spacing of the kinds is part of the
 * contract. A caller that knows the exact kind passes it as it is; the other methods add an id to
 * the first kind of a run and give none when the id lies outside that run.
 */
#pragma once

#include "pieces/spawn/spawn_table.h"

// clang-format off
enum class SpawnStringBlockType {
  // The six colours keep this order in each colour run, so id 3 gives 0 + 3, `SimpleBlockGreen`,
  // here and 6 + 3, `BombGreen`, in the next run. Reordering one run alone would make the same id
  // mean another colour there.
  SimpleBlockRed = 0, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen, SimpleBlockBlue, SimpleBlockPurple,
  BombRed = 6, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
  HBombRed = 12, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple,
  VBombRed = 18, VBombOrange, VBombYellow, VBombGreen, VBombBlue, VBombPurple,
  RainbowBomb = 24, RainbowBombUse, SmallCandy,
  // A run of three, picked by block id and not by colour.
  BringDownObjectHat = 27, BringDownObjectBag, BringDownObjectShoes,
  SimpleSimpleMixEffect = 30, HVBombMixEffect, SimpleHBombMixEffect, SimpleVBombMixEffect, RainbowChipMixEffect,
    RainbowRainbowMixEffect, RainbowSimpleMixEffect, RainbowHBombMixEffect, RainbowVBombMixEffect,
  LargeCandyMixEffect = 39, SmallCandyMixEffect, SmallCandyHVBombMixEffect, SmallCandySimpleBombMixEffect,
    SmallCandyRainbowBombMixEffect, CandyAfterMixEffectBomb, CandyAfterMixEffectHVBomb,
  PlusMoveChipRed = 46, PlusMoveChipOrange, PlusMoveChipYellow, PlusMoveChipGreen, PlusMoveChipBlue, PlusMoveChipPurple,
  BombMakeRed = 52, BombMakeOrange, BombMakeYellow, BombMakeGreen, BombMakeBlue, BombMakePurple,
  HBombMakeRed = 58, HBombMakeOrange, HBombMakeYellow, HBombMakeGreen, HBombMakeBlue, HBombMakePurple,
  VBombMakeRed = 64, VBombMakeOrange, VBombMakeYellow, VBombMakeGreen, VBombMakeBlue, VBombMakePurple,
  SmallCandyMake = 70, RainbowBombMake, LargeCandyMake, RainbowRainbowMixMake, SmallCandyRolling, LargeCandyRolling,
  OreoCracker = 82, NumberChocolate,
};
// clang-format on

/// The table of `GamePools::PoolGameBlocks`: pieces, what they are made under, and the combination effects.
class SpawnStringBlock : public SpawnTable<SpawnStringBlockType> {
 public:
  static Ref<Entity> GetSpawnBlockObject(Kind kind) { return Spawn(kind); }

  static Ref<Entity> GetSpawnBlockObjectSimpleChip(int chipID) { return SpawnOfRun(Kind::SimpleBlockRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectSimpleBomb(int chipID) { return SpawnOfRun(Kind::BombRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectHBomb(int chipID) { return SpawnOfRun(Kind::HBombRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectVBomb(int chipID) { return SpawnOfRun(Kind::VBombRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectBringDown(int blockID) {
    // The length 3 refuses id 3, which the default of six would let through as 27 + 3,
    // `SimpleSimpleMixEffect`.
    return SpawnOfRun(Kind::BringDownObjectHat, blockID, 3);
  }
  static Ref<Entity> GetSpawnBlockObjectPlusMoveChip(int chipID) { return SpawnOfRun(Kind::PlusMoveChipRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectBombMake(int chipID) { return SpawnOfRun(Kind::BombMakeRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectHBombMake(int chipID) { return SpawnOfRun(Kind::HBombMakeRed, chipID); }
  static Ref<Entity> GetSpawnBlockObjectVBombMake(int chipID) { return SpawnOfRun(Kind::VBombMakeRed, chipID); }
};
