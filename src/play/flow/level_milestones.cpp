/*
 * Ties progress to analytics: it reports a reached level, and books a lost one.
 */
#include "play/flow/level_milestones.h"

#include "core/analytics/analytics.h"
#include "core/base/global_events.h"
#include "core/player/player_data.h"
#include "core/player/serialize_event_handler.h"

void ReportLevelMilestone() {
  PlayerData& player = *PlayerData::current;
  if (player.match3Data.level < 44) return;
  Analytics::LogToBothOnce(player.tempData.push_level_gequal44_event, "Feature_selected_level_unlock_44");
}

void ChargeLostLevel() {
  PlayerData& player = *PlayerData::current;
  player.AddStamina(-1);
  // Raised before the test, and tested for equality, so the 26th loss sends nothing.
  if (++player.tempData.loseLevelCount == 25) Analytics::LogToBoth("feature_selecterd_level_fail_01");
  GlobalEventObserver::InvokeFinishLevelEvent(false, 0);
  // Comes last so that the stamina and the new count are both saved.
  SerializeEventHandler::SaveData();
}
