/*
 * Numbers the boosters from 0, so they can index arrays; each count must match its enum.
 */
#pragma once

namespace Match3 {

enum class BoosterType { Hammer, CandyPack, Shuffle, HBomb, VBomb };
constexpr int kBoosterTypeCount = 5;

enum class HeadStartBoosterType { Move, Rocket, Bomb };
constexpr int kHeadStartBoosterTypeCount = 3;

}  // namespace Match3
