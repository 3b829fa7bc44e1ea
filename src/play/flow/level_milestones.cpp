#include "play/flow/level_milestones.h"

#include "core/prelude.h"

void ReportLevelMilestone() {
  PlayerData& player = *PlayerData::current;
  if (player.match3Data.level < 44 || player.tempData.push_level_gequal44_event) return;
  player.tempData.push_level_gequal44_event = true;
  Analytics::SendToBoth("Feature_selected_level_unlock_44");
}

void ChargeLostLevel() {
  PlayerData& player = *PlayerData::current;
  player.AddStamina(-1);
  if (++player.tempData.loseLevelCount == 25) Analytics::SendToBoth("feature_selecterd_level_fail_01");
}
