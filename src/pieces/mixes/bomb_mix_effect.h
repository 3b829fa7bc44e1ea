#pragma once

#include <vector>

#include "board/model/board_position.h"
#include "engine/audio/sounds.h"
#include "pieces/chip.h"

/// Two kinds of piece, in either order.
struct BombPair {
  ChipType a = ChipType::None;
  ChipType b = ChipType::None;

  constexpr bool operator==(const BombPair& other) const {
    return (a == other.a && b == other.b) || (a == other.b && b == other.a);
  }
};

/// The base of what two swapped specials become. It sits in a cell, unseen: its template is the component alone.
///
/// Whatever an effect holds (cells, the drop lock, objects, a looping sound) is let go when it returns to its pool,
/// also when that happens halfway.
class BombMixEffect : public Chip {
 public:
  struct Mixing {
    Ref<SlotForChip> slot;      ///< Receives the effect.
    Ref<SlotForChip> slotFrom;  ///< Where the moved piece came from.
    int targetId = kNoColor;
    int subId = kNoColor;
    Side swapDirection = Side::Null;
  };

  static bool ContainsPair(ChipType pa, ChipType pb) { return ContainsPair({pa, pb}); }
  static bool ContainsPair(BombPair pair);
  /// Starts the pair's effect, if it has one. Both pieces must have left their cells.
  static void Mix(BombPair pair, const Mixing& mixing);

  void OnSpawned() override;
  void OnDespawned() override;
  void OnDestroy() override;
  /// Waits for `destroingLock`, so a hit does not cut the effect short.
  Routine DestroyChipFunction() override;
  virtual void StartMixEffect() {}

  bool destroingLock = true;
  int targetId = kNoColor;
  int subId = kNoColor;

 protected:
  /// Being unseen, it must neither fall nor match from then on.
  void OnLanded() override { canMove = false; }
  /// The last step of `Mix`, with both cells held.
  virtual void AfterMix(Slot& slot, Slot* slotFrom, Side swapDirection);

  /// Moves onto its cell and notes `centre` and `paintsJelly`. The effect must have a cell.
  void ReadCell();
  /// Waits for a cell, reads it and keeps the board busy.
  Routine Open();
  /// Hits a cell, with its piece, in the effect's colour.
  void Crush(BoardPosition cell, Side crushDir = Side::Null) const;
  void Finish();

  /// Nothing falls into the cell until it is let go.
  void HoldCell(Slot* slot);
  void LetGoOf(Slot* slot);
  /// Nothing falls anywhere while any effect holds this.
  void SetDropLock(bool locked);

  BoardPosition centre;
  bool paintsJelly = false;
  Voice loopSound;  ///< Stops with the effect.

 private:
  void LetGoOfAll();

  std::vector<Ref<Slot>> heldCells;
  bool locksDrop = false;
};
