/*
 * Gives each sound a name for code to ask for, apart from the clip that is heard.
 * `SoundSFX::Clips` maps entries to clip names, and `Play` and `PlayCap` look them up there. The
 * values are implicit and follow the order of the list: Combo_1 is 0 and Combo_10 is 9, so an
 * entry put in the middle shifts the number of all that follow it.
 */
#pragma once

/// The sounds of board play. Those that `SoundSFX` has no clip for are silent.
// clang-format off
enum class SFXIndex {
  Combo_1, Combo_2, Combo_3, Combo_4, Combo_5, Combo_6, Combo_7, Combo_8, Combo_9, Combo_10, Shuffle, TextDepth,
  SlidePopupShow, SlidePopupHide, ZoomPopupShow, ZoomPopupHide, GameClearPopupStar1, GameClearPopupStar2,
  // The two board entries here have no clip, so playing them gives an empty voice; the score
  // entries have one each.
  GameClearPopupStar3, GameClearPopupScoreCountEnd, GameClearPopupScoreCountLoop, GameBoardRotate, GameBoardMove,
  BlockRemove, BlockDrop, BlockMismatch, SweetFestivalFireworks, GameFailPopup, GameItemButtonClickHammer,
  GameItemButtonClickCrane, GameItemButtonClickCandyBomb, GameItemUseHammer, GameItemUseCandyBomb,
  GameItemUseCraneCatchBlock, GameItemUseCraneMoveLoop, GameItemUseCraneDropBlock, RescueBlockRemove, GingerManRemove,
  // The two `Rand` entries have a clip each. Nothing in `SoundSFX` picks between them, so the
  // choice is up to whoever plays them.
  JamFilling, JamThrowing, JamDrop, Fusion, HVBombRemoveRand1of2, HVBombRemoveRand2of2, RainbowBombDamagedBlock,
  RainbowBombThrowEffect, RainbowBombEnd, RainbowBombLoop, RainbowBombStart, CandyBombStart, CandyBombRemove,
  CandyBombRollingLoop, CandyBombCandyBombMixRollingEnd, CandyBombCandyBombMixRollingLoop, SimpleBombRemove,
  SimpleSimpleBombMix, HVBombSimpleBombMix, HVBombMix, RainbowRainbowBombMix, ClickBlock, BlockSwap,
  MakeDailyRewardBuffItem, Collect, CollectFly, CollectGet, ChocolateJailRemove, CrackerRemove, CrowMove,
  CrowBoomBlock, CrowFly, CrowFlyShort, CrowHit, JellyMake, ChameleonChangeColor, PastryBagAction,
  PastryBagChocolateJailCreate, PastryBagStun, RibbonCut, RibbonEnd, RibbonRoll, ClothButtonBreak,
  ClothButtonBreakFinal, YarnBreak, DigBlock, DigLastBlock, Dig5Move, DigLine, GreenSlimeParentHit, GreenSlimeMake,
  GreenSlimeRemove, GreenSlimeParentStun, GreenSlimeParentBreed, PocketballGoalIn, PocketballReachedTarget,
  // The eight goal entries from here to `GameStartGoalTargetDigging` share one clip, so they sound
  // alike and, when capped without an id, count against the same cap.
  SweetFestivalStart, SweetFestivalLoop, SweetFestivalEnd, GameStartGoalTargetNormal, GameStartGoalTargetFerrow,
  GameStartGoalTargetBringDown, GameStartGoalTargetGingerman, GameStartGoalTargetVS, GameStartGoalTargetBonus,
  GameStartGoalTargetJelly, GameStartGoalTargetDigging, HardLevelEnd, ButtonClick, PopupShowAfterClick,
  PopupHideAfterClick, NewLevelOpen, HardLevelPopupOpen, BonusLevelOpen, SpecificLevelArrive, GetCoinStart,
  GetCoinEnd, GetCoin, GetLifeStart, GetLifeEnd, GetLife, BuyBooster, IncreaseBooster, MarioEffectZoomIn1,
  MarioEffectZoomIn2, PopupOpenEffectHigh, PopupOpenEffectMid, PopupOpenEffectLow, PopupOpenEffectSlide,
  // `DailyBonusGet` is the last entry with a clip; those after it are silent until `Clips` gets a
  // line for them.
  DailyBonusGet, DailyBonusOpen, Scroll, DecreaseLifeEffect, SpecificLevelBonus, RandomBoxReward,
  RandomBoxOpenRestBox, RandomBoxPopupOpen, GretelYawn, GretelStartSleep, GretelWakeUp, GretelTutorial_1,
  GretelTutorial_2, GretelAppear, GretelExit, GretelFail, GretelHi, GretelCry, GretelClap, GretelRemain5Move,
  GretelYes, WitchYawn, WitchHahaha, WitchAttack, WitchFail, WitchMove, WitchDamaged, SystemDelicious, SystemYummy,
  SystemGretelsTurn, SystemWitchsTurn, WaterSeed, ExplosionTree, DropSeed, GrowTree, GrowTreeFinal, DigGround,
  GetCandyLoop, GetCandyEnd, MakeCandy, CandyArrow, NeedMoreStar, Alien, Alien_2, FortuneCookie, OpenChainLetter,
  OCCFinalPopupGingle, GetToken, OCCLevelClearEffect, OCCLevelFailEffect, LeagueUp, LeagueDown, CookieFly, CookieGet,
};
// clang-format on
