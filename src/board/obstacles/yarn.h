#pragma once

#include "board/obstacles/block_interface.h"
#include "board/obstacles/stand_in.h"

/// One cell of the threads that run between cloth buttons. Only a button takes hits; when it comes off its threads
/// unravel, and a button that loses its last thread comes off too.
class Yarn : public BlockInterface {
 public:
  static constexpr int kMostButtonLevels = 3;

  bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
  bool EnableBoosterCandyPack() const override { return false; }
  bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
  void Initialize() override { OccupyCell(); }
  void BlockCrush(int fromCrushId, int subId) override;

  /// Adds the half of a thread that runs from the cell's centre to that side.
  void CreateYarn(Side side);
  bool HasThread(Side side) const { return dicYarnImg[side]; }
  void SetSideYarn(Side side, Yarn* yarn) { dicYarn[side] = yarn; }
  /// Does nothing for a level outside 1 to 3.
  void CreateClothButton(int level);

  int clothButtonLevel = 0;  ///< 0 on plain yarn and on a button that came off.

 private:
  /// Runs on the board, since it outlives the cells that it removes.
  static Routine ProcessRemoveYarnPath(Ref<Yarn> yarn, Side side);
  Routine ProcessCrushClothButton();
  Routine ProcessCrushClothButtonAllLevel();
  void RemoveButton();
  void ShowButtonComingOff(SpawnStringEffectType effect) const;
  void CutThread(Side side);
  bool HasAnyThread() const;
  void DestroyBlock();

  SideMap<Ref<Yarn>> dicYarn;  ///< The next cell along the thread.
  SideMap<Ref<Entity>> dicYarnImg;
  Ref<Entity> button;
  StandIn standIn;
  RoutineHandle hitShow;
};
