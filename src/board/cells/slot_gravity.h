#pragma once

#include "board/cells/slot.h"

/// The part of a cell that lets its resting piece fall on, straight if it can and otherwise diagonally.
class SlotGravity : public Component {
 public:
  void Awake() override;
  void Start() override { Shading(); }
  void Update() override { GravityReaction(); }

  /// One step of gravity. True when the piece went straight on; a slide answers false.
  bool GravityReaction();

  void Shading();
  /// To be called whenever the board's shape or one of its obstacles has changed.
  static void Reshading();

  bool shadow = false;  ///< Pieces may slide into this cell.
  Ref<Slot> slot;
  Ref<SlotForChip> slotForChip;

 private:
  bool CanFallInto(const Slot* cell) const;
  bool CanSlideInto(const Slot* cell) const;
};
