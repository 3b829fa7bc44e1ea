/*
 * Stores the input as the player's record, lets the model load it and requires the result to keep
 * its ranges whatever the bytes were. A record that the model does not report as damaged must also
 * survive a round trip through JSON and a few ordinary changes, after which the ranges are checked
 * again.
 */
#include "core/player/model.h"
#include "fuzz/targets/targets.h"

namespace {

constexpr int kRoomCount = 5;

void CheckRanges(PlayerData& record) {
  using fuzz::Require;
  const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
  Require(record.cointCount >= 0 && record.gemCount >= 0, "no balance is negative");
  Require(within(record.stamina.count, 0, Stamina::MaxStaminaCount), "the lives are within their limits");
  Require(within(record.currentDailyBonusDay, 0, 6) && within(record.freeGemAdCounter, 0, 6), "a week has seven days");
  Require(record.match3Data.level >= 1, "levels begin at 1");
  Require(within(record.homeDesignData.currentRoomId, 1, kRoomCount), "the current room exists");
  Require(record.homeDesignData.GetCurrentUnlockedRoomData() != nullptr, "the current room is open");
}

}  // namespace

void fuzz::PlayerRecord(engine::Engine& /*running*/, std::string_view input) {
  PlaceFile(PlayerData::playerDataFileName, input);
  Model& model = Model::Instance();
  // Set before the load, so that the model and the range check go by the same number of rooms.
  model.roomCount = kRoomCount;
  model.Load();
  PlayerData& record = model.playerData;
  CheckRanges(record);
  // The ranges have already been checked here, so even a damaged record must leave usable values.
  if (model.recordWasDamaged) return;

  const std::string written = record.ToJson();
  // Compares two writings and not the input, which may be laid out differently.
  Require(PlayerData::FromJson(written).ToJson() == written, "a written record reads back as it was");

  record.stamina.GetRemainingTime();
  record.stamina.GetInfinityRemainingTime();
  record.stamina.AddInfinity(60);
  record.AddStamina(-1);
  record.AddCoin(1);
  for (std::size_t i = 0; i < Match3::kBoosterTypeCount; ++i) {
    record.match3Data.AddIngameBooster(static_cast<Match3::BoosterType>(i), 1);
  }
  for (std::size_t i = 0; i < Match3::kHeadStartBoosterTypeCount; ++i) {
    record.match3Data.AddHeadStartBooster(static_cast<Match3::HeadStartBoosterType>(i), 1);
  }
  CheckRanges(record);
}
