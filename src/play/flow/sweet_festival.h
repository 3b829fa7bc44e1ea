#pragma once

#include <vector>

#include "core/prelude.h"

class Slot;
class ThrownBonusCoin;

/// The cell holds a plain piece that a special may take the place of.
bool HoldsPlainPiece(const Slot* cell);
/// All such cells, in random order.
std::vector<Ref<Slot>> ShuffledPlainCells();

/// The bonus phase of a won level: every move left becomes a special piece, which goes off and throws a coin.
class SweetFestival : public Component {
 public:
  void MakeCoins(const Template& coinTemplate);
  void Begin();
  /// Stops the phase where it is and takes away the coins in flight.
  void Abort();
  bool IsPlaying() const { return isFestivalPlaying; }

 private:
  Routine ProcessSweetFestival();
  /// Spends moves on the plain pieces and adds their cells to `fuses`, which outlives the routine.
  Routine TurnMovesIntoSpecials(std::vector<Ref<Slot>>* fuses);
  void ThrowCoin(Vec2 from);

  std::vector<Ref<ThrownBonusCoin>> thrownBonusCoinPool;
  std::size_t spawnCount = 0;
  std::size_t specialsMade = 0;
  bool poolDisabled = false;
  bool isFestivalPlaying = false;
  RoutineHandle festivalRoutine;
};
