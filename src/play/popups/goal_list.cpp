/*
 * Adds one row to a popup for each goal of the level, showing the needed, remaining or collected
 * amount; rows from an earlier Fill are not removed.
 */
#include "play/popups/goal_list.h"

#include "board/model/map_data.h"
#include "engine/ui/text.h"
#include "play/game_main.h"
#include "play/hud/collect_block_view.h"

namespace {

/// What is still flying to the goal panel counts as collected.
int RemainingOf(CollectBlockType type) {
  GameMain* game = GameMain::main;
  // Without a running game nothing remains, so Collected would show the full amount.
  if (game == nullptr) return 0;
  return std::max(std::min(game->countOfEachTargetCount[type], game->countOfEachTargetCountPreValue[type]), 0);
}

}  // namespace

void GoalList::Fill(Count count) {
  if (!MapData::main) return Log::Warning("{} has no level to take its goals from", entity.Path());

  for (const MapDataCollectBlock& goal : MapData::main->collectBlocks) {
    const CollectBlockType type = goal.GetCollectBlockType();
    if (type == CollectBlockType::Null || goal.count <= 0) continue;

    const int remaining = RemainingOf(type);
    CollectBlockPlayView& view = *Entity::Instantiate("goal", GoalSample, &entity).Get<CollectBlockPlayView>();
    view.SetData(type, count == Count::Remaining ? remaining : goal.count,
                 CollectBlockView::GetCollectSprite(type, goal.blockType));
    // With a targetCount of 20 and 8 remaining, Collected shows 12, while the other two modes show
    // targetCount unchanged.
    view.targetCountText->SetText(std::to_string(view.targetCount - (count == Count::Collected ? remaining : 0)));
    view.UpdateSize();
  }
}
