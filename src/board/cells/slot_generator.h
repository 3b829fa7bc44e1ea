#pragma once

#include "board/cells/slot.h"

struct MapDataGeneratorSpecialDrop;

/// The part of a cell that makes a new piece whenever the cell is empty.
class SlotGenerator : public Component {
 public:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override { EndFadeIn(); }

  int generatorDropIndex = 0;  ///< The next entry of the scripted list.
  Ref<Slot> slot;
  Ref<SlotForChip> slotForChip;

 private:
  /// One cell upstream of this one.
  Vec2 CreatePosition() const;
  bool MakeGoalPiece() const;
  void MakeWeightedPiece(const MapDataGeneratorSpecialDrop& list) const;
  void MakeScriptedPiece();
  void Make(Powerup powerup, int colorId) const;

  /// A new piece starts outside the board, so it fades in on its way into the cell.
  void BeginFadeIn();
  void EndFadeIn();

  Ref<CanvasGroup> entering;
};
