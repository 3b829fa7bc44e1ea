#pragma once

#include <string>
#include <string_view>

#include "board/model/board_enums.h"
#include "core/player/booster_types.h"
#include "core/prelude.h"
#include "core/util/side.h"
#include "pieces/animation/animation_object.h"

class Slot;

/// The base of every obstacle: all that the rest of the board may ask of one.
class BlockInterface : public AnimationObject {
 public:
  /// An override runs this first.
  void Awake() override;
  void OnDespawned() override;
  void HashState(Hasher& hasher) const override;

  /// The hammer may be used on its cell.
  virtual bool EnableBoosterHammer() const = 0;
  /// So may the candy pack and the two line boosters.
  virtual bool EnableBoosterCandyPack() const = 0;
  /// A match in a neighbouring cell hits it.
  virtual bool CanBeCrushedByNearSlot() const = 0;

  /// Runs once, after `slot` is set.
  virtual void Initialize() = 0;
  /// One hit. The two ids are the colours that hit, or -1.
  virtual void BlockCrush(int fromCrushId, int subId) = 0;

  /// The road's milk has reached its cell.
  virtual void Rescue() {}
  /// The numbered chocolates with this number are freed now.
  virtual void ActiveNumberChocolate(int /*inOrder*/) {}
  /// A candy has rolled into this pocket, travelling towards `direction`.
  virtual void GoalIn(Side /*direction*/) {}
  /// A booster has hit it, which empties a candy factory.
  virtual void SpewCandyByBooster(Match3::BoosterType /*boosterType*/) {}
  /// A booster has hit it; the hammer puts an end to a pastry bag or a slime.
  virtual void CrushByBooster(Match3::BoosterType /*boosterType*/) {}
  /// The wave of two rainbow bombs has reached it, which wears a drink of any colour.
  virtual void CrushByForce() {}

  /// Becomes the obstacle of the cell, as that kind, and is initialized.
  void PutOn(Slot& cell, IBlockType type);

  /// Marks it as leaving and takes it out of the board model. The cell still names it.
  void Crush();

  /// A copy of the crush effect from the game-playing pool; nothing when this kind has none.
  Ref<Entity> GetCrushPoolObject() const;
  void DespawnCrushPoolObject(Entity* object, double time) const;

  IBlockType blockType = IBlockType::None;
  bool destroying = false;
  Ref<Slot> slot;

  /// The optional crush effect, and the name under which the pool keeps it.
  Template TemplateCrushPoolObject;
  std::string crushPoolObjectName;

 protected:
  /// Closes the cell to falling pieces, and counts the present board event as having hit already.
  void OccupyCell();
  /// `Crush`, and the cell is free and open to falling pieces again. The object itself stays.
  void LeaveCell();
  /// Leaves the cell, shows the crush effect and destroys the object.
  void Vanish();
  void ShowCrushEffect() const;
  /// Becomes another kind of its family, in the board model too.
  void ChangeType(IBlockType type);
  void SetTrigger(std::string_view trigger) const;
  /// True for the first hit of a board event only, however many blasts of that event reach the obstacle.
  bool TakeHitOncePerEvent();

  int eventCountBorn = 0;  ///< The board event of its creation or last counted hit.
};
