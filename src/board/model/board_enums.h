#pragma once

// The level tables and several lookup tables rely on the numbers in this file.

/// The kind of a piece.
enum class ChipType {
  None = 0,
  SimpleChip = 1,
  BringDown = 2,
  SimpleBomb = 3,
  RainbowBomb = 4,
  CrossBomb = 5,
  HBomb = 6,
  VBomb = 7,
  DiagonalRBomb = 8,
  DiagonalLBomb = 9,
  MouseChip = 10,
  CandyChip = 11,
  ChamelonChip = 12,
  OreoCracker = 13,
  NumberChocolate = 14,
  Empty = 15,
};

/// The special kind that a cell of the board model gives to its piece.
enum class Powerup {
  None = 0,
  SimpleBomb = 1,
  CrossBomb = 2,
  RainbowBomb = 3,
  ColorHBomb = 4,
  ColorVBomb = 5,
  ColorDiagonalRBomb = 6,
  ColorDiagonalLBomb = 7,
  ColorRandomLineBomb = 8,
  Plus5Move = 9,
  CandyChip = 10,
  BringDownObject = 11,
  Chameleon = 12,
  OreoCracker = 13,
};

/// The direction in which a cell's piece falls.
enum class DropDirection {
  Down = 0,
  Right = 1,
  Left = 2,
  Up = 3,
};

/// The goal mode of a level.
enum class GoalTarget {
  NotAssign = -1,
  Score = 0,
  BringDown = 1,
  Ferrow = 2,
  RescueVS = 3,
  RescueMouse = 4,
  RescueGingerMan = 5,
  BonusRoulette = 6,
  BonusScore = 7,
  Jelly = 8,
  Digging = 9,
  CollectCracker = 10,
  Max = 11,
};

/// What a collect goal counts. The first six values are the colour ids.
enum class CollectBlockType {
  Null = -1,
  NormalRed = 0,
  NormalOrange = 1,
  NormalYellow = 2,
  NormalGreen = 3,
  NormalBlue = 4,
  NormalPurple = 5,
  RescueGingerMan = 6,
  BringDown = 7,
  RockCandy = 8,
  Crow = 9,
  RescueFriend = 10,
  Crunky = 11,
  ChocolateJail = 12,
  Jelly = 13,
  Chameleon = 14,
  PastryBag = 15,
  MagicalCrow = 16,
  MakeSimpleBomb = 17,
  MakeHBomb = 18,
  MakeVBomb = 19,
  MakeCandyChip = 20,
  MakeRainbowChip = 21,
  DiggingCandy = 22,
  FerrowConnect = 23,
  DiggingTreasure_G3 = 24,
  DiggingTreasure_G2 = 25,
  DiggingTreasure_G1 = 26,
  OreoCracker = 27,
  CarbonatedDrink = 28,
  PocketCandy = 29,
  NumberChocolate = 30,
  /// One past the last kind. It stays last and takes no number of its own, so that a kind added above it raises it.
  Max,
};

/// An event that scores.
enum class ScoreType {
  None = -1,
  Match3 = 0,
  ChipCrushByItemBlock = 1,
  MakeItem2x2 = 2,
  MakeItem3x3 = 3,
  MakeItem4x1 = 4,
  MakeItem5x1 = 5,
  CrushItem2x2 = 6,
  CrushItem3x3 = 7,
  CrushItem4x1 = 8,
  CrushItem5x1 = 9,
  MixItem2x2to2x2 = 10,
  MixItem2x2to4x1 = 11,
  MixItem2x2to3x3 = 12,
  MixItem2x2to5x1 = 13,
  MixItem4x1to3x3 = 14,
  MixItem4x1to4x1 = 15,
  MixItem4x1to5x1 = 16,
  MixItem3x3to3x3 = 17,
  MixItem3x3to5x1 = 18,
  MixItem5x1to5x1 = 19,
  RemainMove = 20,
  CollectItem = 21,
  Max = 22,
};

/// The width and height, in cells, of a figure hidden under the tiles.
enum class RescueGingerManSize {
  Null = 0,
  Size1x2 = 1,
  Size2x1 = 2,
  Size2x4 = 3,
  Size4x2 = 4,
  Size3x6 = 5,
  Size6x3 = 6,
  Size4x8 = 7,
  Size8x4 = 8,
};

/// The kind of an obstacle. Within a family the values count up by colour or by hit points.
enum class IBlockType {
  None = 0,
  ChocolateJail = 1,
  FruitsBox = 2,
  CandyFactory_1 = 3,
  CandyFactory_2 = 4,
  CandyFactory_3 = 5,
  CandyFactory_4 = 6,
  CandyFactory_5 = 7,
  CandyFactory_6 = 8,
  Crunky_HP1 = 9,
  Crunky_HP2 = 10,
  Crunky_HP3 = 11,
  Mouse = 12,
  MouseBlockEnd = 13,
  Weed = 14,
  RescueFriend = 15,
  Crow = 16,
  MagicalCrow = 17,
  PastryBag = 18,
  Ribbon = 19,
  DiggingBlock = 20,
  Digging_HP1 = 21,
  Digging_HP2 = 22,
  Digging_HP3 = 23,
  Digging_HP1_Collect = 24,
  Digging_HP2_Collect = 25,
  Digging_HP3_Collect = 26,
  Digging_HP1_Bomb1 = 27,
  Digging_HP2_Bomb1 = 28,
  Digging_HP3_Bomb1 = 29,
  Digging_HP1_Bomb2 = 30,
  Digging_HP2_Bomb2 = 31,
  Digging_HP3_Bomb2 = 32,
  Digging_HP1_Bomb3 = 33,
  Digging_HP2_Bomb3 = 34,
  Digging_HP3_Bomb3 = 35,
  GreenSlime = 36,
  GreenSlimeChild = 37,
  DiggingBlank = 38,
  MilkCarton = 39,
  Pocket = 40,
  Yarn = 41,
  Digging_HP1_Treasure_G1 = 42,
  Digging_HP2_Treasure_G1 = 43,
  Digging_HP3_Treasure_G1 = 44,
  Digging_HP1_Treasure_G2 = 45,
  Digging_HP2_Treasure_G2 = 46,
  Digging_HP3_Treasure_G2 = 47,
  Digging_HP1_Treasure_G3 = 48,
  Digging_HP2_Treasure_G3 = 49,
  Digging_HP3_Treasure_G3 = 50,
  SpriteDrink_1_HP1 = 51,
  SpriteDrink_1_HP2 = 52,
  SpriteDrink_1_HP3 = 53,
  SpriteDrink_2_HP1 = 54,
  SpriteDrink_2_HP2 = 55,
  SpriteDrink_2_HP3 = 56,
  SpriteDrink_3_HP1 = 57,
  SpriteDrink_3_HP2 = 58,
  SpriteDrink_3_HP3 = 59,
  SpriteDrink_4_HP1 = 60,
  SpriteDrink_4_HP2 = 61,
  SpriteDrink_4_HP3 = 62,
  SpriteDrink_5_HP1 = 63,
  SpriteDrink_5_HP2 = 64,
  SpriteDrink_5_HP3 = 65,
  SpriteDrink_6_HP1 = 66,
  SpriteDrink_6_HP2 = 67,
  SpriteDrink_6_HP3 = 68,
  NumberChocolate = 69,
  NumberChocolate_1 = 70,
  NumberChocolate_2 = 71,
  NumberChocolate_3 = 72,
  NumberChocolate_4 = 73,
  NumberChocolate_5 = 74,
  NumberChocolate_6 = 75,
};

/// The kind `steps` places after `first` in its family.
constexpr IBlockType operator+(IBlockType first, int steps) {
  return static_cast<IBlockType>(static_cast<int>(first) + steps);
}

/// How many places `type` comes after `first`.
constexpr int operator-(IBlockType type, IBlockType first) { return static_cast<int>(type) - static_cast<int>(first); }

constexpr bool IsBetween(IBlockType type, IBlockType first, IBlockType last) { return type >= first && type <= last; }

namespace Utils {

/// `Null` when no figure has that size.
RescueGingerManSize GetRescueGingerManSize(int w, int h);
/// Both are 0 for `Null`.
int GetRescueGingerManSizeWidth(RescueGingerManSize size);
int GetRescueGingerManSizeHeight(RescueGingerManSize size);

}  // namespace Utils
