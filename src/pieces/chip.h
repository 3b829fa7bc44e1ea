#pragma once

#include <array>
#include <vector>

#include "board/model/board_enums.h"
#include "core/util/side.h"
#include "pieces/animation/animation_object.h"

class MagicalCrow;
class Slot;
class SlotForChip;

/// The base of every piece, and of the combination effects, which sit in a cell like one. The board hands a piece
/// from holder to holder, and the piece travels to its holder by itself.
///
/// A piece's template adds one kind of `Chip` to its root and sets `id`. The root's position, scale and rotation
/// belong to the piece, so clips move a child. An `Animator`, on the root or below, answers the triggers "setBounce"
/// (landing) and "setClick" (a tap, at most 0.5 s); a piece without one ignores taps. The piece switches all the
/// template's renderers on and off together: hide a part with its alpha or by deactivating it.
///
/// Returning a piece to its pool is safe at any time: it leaves its cell and lowers the counters that it holds.
class Chip : public AnimationObject {
 public:
  static constexpr int kNoColor = -1;
  static constexpr double acceleration = 2000;
  static constexpr double velocityLimit = 1000;
  static constexpr double combineBombDuration = 0.2;
  static constexpr Vec2 baseScale{1.1, 1.1};
  static constexpr Vec2 dropScale{1.05, 1.2};
  /// The tint of a piece's teleport, by colour id.
  static constexpr std::array<Color, 6> colors{{{0.75, 0.3, 0.3, 1},
                                                {0.3, 0.75, 0.3, 1},
                                                {0.3, 0.5, 0.75, 1},
                                                {0.75, 0.75, 0.3, 1},
                                                {0.75, 0.3, 0.75, 1},
                                                {0.75, 0.6, 0.3, 1}}};

  void Awake() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnDestroy() override;
  void Update() override;
  void HashState(Hasher& hasher) const override;

  /// The cell that holds the piece, or none.
  Slot* GetSlot() const;
  /// Leaves its holder.
  void ParentRemove();

  /// It has a colour and has settled, with no gap beside it about to be filled.
  bool IsMatchable() const;
  int GetPotential() const { return GetPotential(powerId); }
  static int GetPotential(int index);

  /// While set, the piece counts in `GameMain::matching`.
  bool IsMatching() const { return isMatching; }
  void SetIsMatching(bool value);
  /// Crushes skip the piece until the board may match again, for at most `sec` seconds.
  void SetMutekiTime(double sec);

  /// Asks for the player's move towards `side`.
  void Swap(Side side);
  virtual void OnClick();
  /// The hint, which is cut short once `GameMain::eventCount` is no longer `eventCount`.
  void LookAtMe(int eventCount);
  /// The entrance of a special that was just made.
  virtual void ShowCreateEffect();
  void SetVisible(bool visible);

  /// A hit by something of colour `fromCrushId` that travels towards `crushDir`. An obstacle over the piece takes it
  /// instead, unless `ignoreBlockCrush`.
  void DestroyChip(int fromCrushId = kNoColor, Side crushDir = Side::Null, bool ignoreBlockCrush = false);
  /// What the kind does when it goes off. It ends by returning the piece to its pool.
  virtual Routine DestroyChipFunction();
  /// Removes the piece without an effect.
  void HideChip(bool enableCollect);
  /// Flies into the special that is being made in that cell.
  void CombineBomb(int toX, int toY);
  /// Counts the piece towards the goal of its colour.
  void CommonCrush(bool enableCollect);

  ChipType chipType = ChipType::None;
  int id = kNoColor;  ///< 0 to 5: red, orange, yellow, green, blue, purple.
  int powerId = 0;    ///< Its row in the potential table.
  Ref<SlotForChip> parentSlot;

  bool canMove = true;  ///< It may fall and match.
  bool move = false;    ///< It counts in `GameMain::gravity`. Only the piece writes this.
  double velocity = 1;
  int movementID = 0;  ///< The stamp of the swap that last moved it.

  bool destroyable = true;
  bool destroying = false;
  bool isMuteki = false;
  bool isCandyMix = false;  ///< It ends a candy roll, and stands in a cell without being that cell's piece.
  bool isCombineBomb = false;
  bool isCollected = false;  ///< Its goal item has been sent.
  double collectDelayTime = 0;
  Action<> CrushAction;  ///< Runs when the piece returns to its pool.

  bool isLockOnCrowMove = false;
  Ref<MagicalCrow> targetAttakMagicCrow;

 protected:
  /// How a special enters: its make object stands in for it, while it first `holds` still and then `rests`.
  struct Entrance {
    double scale = 1;
    double holds = 0;
    double rests = 0;
  };
  void ShowMakeObject(Entity* make, Entrance entrance);

  /// A hit that has reached the piece itself. The base starts `DestroyChipFunction`.
  virtual void TakeHit(int fromCrushId, Side crushDir);
  virtual void OnLanded();

  /// Ties a pooled object to the piece: it goes back to its pool with the piece at the latest.
  Ref<Entity> Keep(Entity* prop);
  /// Unties an object, for another owner.
  void Release(const Entity* prop);
  void Return(Entity* prop);
  void Despawn();

 private:
  friend class AnimationAssistant;

  void RunDrop();
  void Fall();
  void SetFalling(bool falling);
  void RunMuteki();
  Routine PlayEntrance(Entrance entrance);
  void EndEntrance();
  Routine WatchHint(int eventCount);
  void EndHint();
  Routine FlyIn();

  std::vector<Ref<Renderer>> renderers;
  std::vector<Ref<Entity>> props;
  bool isMatching = false;
  bool isPlayingClickAnimation = false;
  double mutekiTimeLeft = 0;

  Ref<Entity> makeObject;
  RoutineHandle entranceRoutine;
  RoutineHandle teleport;
  RoutineHandle hintWatch;
  Tween hint;
  Tween wobble;
};
