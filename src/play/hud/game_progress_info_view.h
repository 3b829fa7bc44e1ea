#pragma once

#include <map>
#include <span>

#include "board/model/board_enums.h"
#include "core/prelude.h"

struct MapDataCollectBlock;
class BonusScaleAnimation;
class CollectBlockPlayView;
class LocalizationText;
enum class SpawnStringEffectType;

namespace Match3 {

/// The goal panel: level number, moves, one icon for each goal, and the coins of the bonus phase.
class GameProgressInfoView : public Component {
 public:
  void Reset(std::span<const MapDataCollectBlock> collectBlocks, int gid);
  void UpdateCollect(CollectBlockType collectBlockType, int count);
  /// The goal's icon, or nothing.
  Ref<Entity> GetCollectObject(CollectBlockType type) const;
  Vec2 GetCollectObjectPosition(CollectBlockType type) const;

  void UpdateBonusCoin(int count, bool playBonusEffect);
  void OnFestivalStart();

  /// Flies something bought from `startPos` in the board's world to `target` on the interface.
  static Routine BuyEffect(SpawnStringEffectType effectType, Ref<Entity> target, int numOfItem, Vec2 startPos);

  Ref<Entity> GoalGroupTransform;
  Template GoalSample;  ///< Builds an object with a `CollectBlockPlayView`.
  Ref<LocalizationText> goalCaption;
  Ref<Text> TextLevel;
  Ref<Text> TextMoveCount;
  Ref<Entity> throwingTarget;
  Ref<Entity> bonusCoin;
  Ref<Image> bonusCoinImage;
  Ref<Text> bonusCoinText;
  Action<> goalsShown;  ///< For a layout that depends on the number of goals.

  std::map<CollectBlockType, Ref<CollectBlockPlayView>> dicCollectObjs;

 private:
  bool enableCreateCollectEffect = true;
};

}  // namespace Match3
