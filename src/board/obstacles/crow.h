#pragma once

#include <functional>

#include "board/obstacles/block_interface.h"

class Chip;
enum class SpawnStringGamePlayingType;

/// Sits in a cell in place of a piece, and after every move changes places with one beside it. Only a hit on its own
/// cell scares it off.
class Crow : public BlockInterface {
 public:
  bool EnableBoosterHammer() const override { return true; }
  bool EnableBoosterCandyPack() const override { return true; }
  bool CanBeCrushedByNearSlot() const override { return false; }
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void PlayIdleAnimation(IdleAnimationType type, SharedAnimationProperty prop) override;

  /// Starts its turn.
  void MoveCrow() { turn = StartRoutine(DoMoveCrow()); }

  Side dir = Side::Null;  ///< Left or right, once it has hopped sideways.
  Ref<Entity> ObjHide;    ///< Its body, which is drawn facing left.

 protected:
  /// What sets the two birds apart, but for the attack.
  struct Species {
    IdleAnimationType idle;
    CollectBlockType goal;
    SpawnStringGamePlayingType hop, fright, escape;
    double bodyScale;
    double takeOffTime;
    bool criesWhenHit;
  };
  virtual const Species& Kind() const;
  virtual Routine DoMoveCrow();

  /// Draws one of the free pieces beside it that `fits`, and turns towards it.
  Ref<Chip> ChooseTarget(const std::function<bool(const Chip&)>& fits);
  Routine HopOnto(Ref<Chip> piece);

 private:
  Routine RemoveCrow();
  void Escape() const;
  /// Ends the hop, wherever it is. A piece that is not in its cell goes back there by itself.
  void EndHop();

  RoutineHandle turn;
  Ref<Chip> partner;  ///< The piece with which it is changing places.
  Tween partnerMove;
};

/// Eats a special piece beside it, and hops only when there is none.
class MagicalCrow : public Crow {
 protected:
  const Species& Kind() const override;
  Routine DoMoveCrow() override;

 private:
  Routine Eat(Ref<Chip> prey);
};
