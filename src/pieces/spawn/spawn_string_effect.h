/*
 * Turns an effect kind, or a colour or bring-down id, into a pooled effect object through the
 * `SpawnTable` lookup. Runs of consecutive enum values carry the ids: a method adds the id to the
 * first kind of its run, and an id outside the run gives none. Some effects have one look for all
 * colours, and their methods take a chip id just to ignore it. Nothing here ends an effect, so a
 * caller of these methods must despawn the object, or use the inherited `Show` or `ShowOfRun`,
 * which take a lifetime.
 */
#pragma once

#include "pieces/spawn/spawn_table.h"

// clang-format off
enum class SpawnStringEffectType {
  // The colours stand in the same order as in `SpawnStringBlockType`, so one chip id serves both
  // tables: id 4 is `SimpleBlockBlue` there and `SimpleChipCrushBlue` here.
  SimpleChipCrushRed = 0, SimpleChipCrushOrange, SimpleChipCrushYellow, SimpleChipCrushGreen, SimpleChipCrushBlue,
    SimpleChipCrushPurple,
  BombCrushRed = 6, BombCrushOrange, BombCrushYellow, BombCrushGreen, BombCrushBlue, BombCrushPurple,
  HBombCrushRed = 12, HBombCrushOrange, HBombCrushYellow, HBombCrushGreen, HBombCrushBlue, HBombCrushPurple,
  VBombCrushRed = 18, VBombCrushOrange, VBombCrushYellow, VBombCrushGreen, VBombCrushBlue, VBombCrushPurple,
  // Six kinds in a row, yet no colour run: 24 + 1 is `BombBombMixCrush`, not an orange throw. They
  // must be spawned by kind.
  RainbowThrow = 24, BombBombMixCrush, HBombBombMixCrush, VBombBombMixCrush, HVBombMixCrush, RainbowRainbowMixRemove,
  CandyCrush = 30, LargeCandyCrush,
  JamShootRed = 32, JamShootOrange, JamShootYellow, JamShootGreen, JamShootBlue, JamShootPurple,
  JamSpreadRed = 38, JamSpreadOrange, JamSpreadYellow, JamSpreadGreen, JamSpreadBlue, JamSpreadPurple,
  // The make, remove and line runs of this mix lie six apart, so colour 2 gives 46, 52 and 58, the
  // yellow kind of each.
  SmallCandyHVMixMakeRed = 44, SmallCandyHVMixMakeOrange, SmallCandyHVMixMakeYellow, SmallCandyHVMixMakeGreen,
    SmallCandyHVMixMakeBlue, SmallCandyHVMixMakePurple,
  SmallCandyHVMixRemoveRed = 50, SmallCandyHVMixRemoveOrange, SmallCandyHVMixRemoveYellow, SmallCandyHVMixRemoveGreen,
    SmallCandyHVMixRemoveBlue, SmallCandyHVMixRemovePurple,
  SmallCandyHVMixLineRed = 56, SmallCandyHVMixLineOrange, SmallCandyHVMixLineYellow, SmallCandyHVMixLineGreen,
    SmallCandyHVMixLineBlue, SmallCandyHVMixLinePurple,
  // Laid out like the mix above: colour 4 gives 66, 72 and 78, the three blue kinds.
  SmallCandyBombMixMakeRed = 62, SmallCandyBombMixMakeOrange, SmallCandyBombMixMakeYellow, SmallCandyBombMixMakeGreen,
    SmallCandyBombMixMakeBlue, SmallCandyBombMixMakePurple,
  SmallCandyBombMixRemoveRed = 68, SmallCandyBombMixRemoveOrange, SmallCandyBombMixRemoveYellow,
    SmallCandyBombMixRemoveGreen, SmallCandyBombMixRemoveBlue, SmallCandyBombMixRemovePurple,
  SmallCandyBombMixLineRed = 74, SmallCandyBombMixLineOrange, SmallCandyBombMixLineYellow, SmallCandyBombMixLineGreen,
    SmallCandyBombMixLineBlue, SmallCandyBombMixLinePurple,
  ScoreEffect = 80,
  // The swallow run begins at 82, one past the light, and follows the hat, bag, shoes order of the
  // `BringDownObject...` kinds. Block id 1 thus gives the bag in both tables, 28 there and 83
  // here.
  BringDownEffectLight = 81, BringDownEffectSwallowHat, BringDownEffectSwallowBag, BringDownEffectSwallowShoes,
    BringDownUIEffectDecrease = 86,
  RescueFriendCrush = 87, RescueFriendCollect, FillingSweetMilk, FillingSweetMilkDiagonal,
  // No method below wraps this run or the next; the inherited `SpawnOfRun` and `ShowOfRun` can
  // take their first kinds directly.
  CandyCollectTailRed = 91, CandyCollectTailOrange, CandyCollectTailYellow, CandyCollectTailGreen, CandyCollectTailBlue,
    CandyCollectTailPurple,
  CandyCollectTailBlockRed = 97, CandyCollectTailBlockOrange, CandyCollectTailBlockYellow, CandyCollectTailBlockGreen,
    CandyCollectTailBlockBlue, CandyCollectTailBlockPurple,
  CollectMakeCandyBlock = 103, CollectMakeRainbowBlock, TextEffect5Move, TextEffectShuffle, JellyLayerMake = 108,
  PastryBagAction = 109, PastryBagDamaged, PastryBagCrushed, ThrowingChocolateDrop, ChocolateJailMake,
  ChameleonChipIdle = 114, ChameleonChipAction,
  // The explicit start leaves 116 to 127 free, so kinds can be added to the group before without
  // renumbering what follows.
  RemoveClothButtonHP1 = 128, RemoveClothButtonHP2, RemoveClothButtonHP3, RemoveClothButtonHP2Finish,
    RemoveClothButtonHP3Finish, RemoveYarn,
  SuccessBuyMove = 134, SuccessBuyMagicHammer,
  SuccessBuyCandyPack = 137,
  SuccessBuyBoosterHBomb = 139, SuccessBuyBoosterVBomb, TextEffectAddStuffs, UIEffectAddMove,
  PastryBagStunStart = 145, PastryBagStunLoop, PastryBagStunEnd,
  // The breeding kinds go T, B, R, L in both halves, which puts each end four places after its
  // start: `GreenSlimeBreedingStartR` is 156 and `GreenSlimeBreedingEndR` is 160.
  GreenSlimeParentBreed = 152, GreenSlimePop, GreenSlimeBreedingStartT, GreenSlimeBreedingStartB,
    GreenSlimeBreedingStartR, GreenSlimeBreedingStartL, GreenSlimeBreedingEndT, GreenSlimeBreedingEndB,
    GreenSlimeBreedingEndR, GreenSlimeBreedingEndL, GreenSlimeParentDeathStart, GreenSlimeParentDeathLoop,
    GreenSlimeParentStunStart, GreenSlimeParentStunLoop, GreenSlimeParentStunEnd,
  PocketCollectFinish = 167, PocketGoalInTop, PocketGoalInBottom, PocketGoalInRight, PocketGoalInLeft,
  SmallCandyRainbowMixLine = 172,
};
// clang-format on

/// The table of `GamePools::PoolGameEffect`: short-lived effects.
class SpawnStringEffect : public SpawnTable<SpawnStringEffectType> {
 public:
  static Ref<Entity> GetSpawnEffectObject(Kind kind) { return Spawn(kind); }

  static Ref<Entity> GetSpawnEffectObjectSimpleChipCrush(int chipID) {
    return SpawnOfRun(Kind::SimpleChipCrushRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSimpleBombCrush(int chipID) { return SpawnOfRun(Kind::BombCrushRed, chipID); }
  static Ref<Entity> GetSpawnEffectObjectHBombCrush(int chipID) { return SpawnOfRun(Kind::HBombCrushRed, chipID); }
  static Ref<Entity> GetSpawnEffectObjectVBombCrush(int chipID) { return SpawnOfRun(Kind::VBombCrushRed, chipID); }
  static Ref<Entity> GetSpawnEffectObjectJamShoot(int chipID) { return SpawnOfRun(Kind::JamShootRed, chipID); }
  static Ref<Entity> GetSpawnEffectObjectJamSpread(int chipID) { return SpawnOfRun(Kind::JamSpreadRed, chipID); }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyHVMixMake(int chipID) {
    return SpawnOfRun(Kind::SmallCandyHVMixMakeRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyHVMixRemove(int chipID) {
    return SpawnOfRun(Kind::SmallCandyHVMixRemoveRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyHVMixLine(int chipID) {
    return SpawnOfRun(Kind::SmallCandyHVMixLineRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyBombMixMake(int chipID) {
    return SpawnOfRun(Kind::SmallCandyBombMixMakeRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyBombMixRemove(int chipID) {
    return SpawnOfRun(Kind::SmallCandyBombMixRemoveRed, chipID);
  }
  static Ref<Entity> GetSpawnEffectObjectSmallCandyBombMixLine(int chipID) {
    return SpawnOfRun(Kind::SmallCandyBombMixLineRed, chipID);
  }
  // With the default length of six, id 3 would pass as 85, a value without a name, and id 4 as 86,
  // `BringDownUIEffectDecrease`.
  static Ref<Entity> GetSpawnEffectObjectBringDownSwallow(int blockID) {
    return SpawnOfRun(Kind::BringDownEffectSwallowHat, blockID, 3);
  }
  // The id is not even checked in these four, so -1 for no colour still spawns the effect, unlike
  // in the run methods above.
  static Ref<Entity> GetSpawnEffectObjectRainbowThrow(int /*chipID*/) { return Spawn(Kind::RainbowThrow); }
  static Ref<Entity> GetSpawnEffectObjectHBombBombMixCrush(int /*chipID*/) { return Spawn(Kind::HBombBombMixCrush); }
  static Ref<Entity> GetSpawnEffectObjectVBombBombMixCrush(int /*chipID*/) { return Spawn(Kind::VBombBombMixCrush); }
  static Ref<Entity> GetSpawnEffectObjectHVBombMixCrush(int /*chipID*/) { return Spawn(Kind::HVBombMixCrush); }
};
