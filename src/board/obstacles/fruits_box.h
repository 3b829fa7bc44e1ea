#pragma once

#include "board/obstacles/block_interface.h"

/// A box that only `RemoveBlock` takes away. No level places one.
class FruitsBox : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return false; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int /*fromCrushId*/, int /*subId*/) override {}

  void RemoveBlock();
};

/// Tells which cell a dragged box or piece belongs to.
class FruitsBoxDragEnable : public Component {
 public:
  enum class PutType { None, FruitsBox, Chip };

  void Start() override;
  void SetParentSlot();

  Ref<Slot> parentSlot;
  PutType putType = PutType::None;
};
