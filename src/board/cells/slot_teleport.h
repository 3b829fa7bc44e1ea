#pragma once

#include "board/cells/slot.h"

/// The part of a portal cell that hands its resting piece to another cell.
class SlotTeleport : public Component {
 public:
  explicit SlotTeleport(int targetCode) : targetID(targetCode) {}

  void Start() override;
  void Update() override;

  void Initialize();
  /// Portal codes start at 1 and count twelve to a row, from the bottom left.
  static BoardPosition ConvertIDtoPosition(int id);

  int targetID;
  double delay = 0.15;  ///< The least time between two hand-overs.
  Ref<Slot> slot;
  Ref<Slot> target;

 private:
  double lastTime = -10;
};
