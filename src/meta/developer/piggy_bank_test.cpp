/*
 * Shows the level, the gem count and the timing of the player's piggy bank in three labels that
 * are filled again in every frame. Start reloads the record through the model; smashing and
 * resetting then change the shared player data, and the labels pick that up at their next Update.
 * Pausing and quitting write the record.
 */
#include "meta/developer/piggy_bank_test.h"

#include "core/player/model.h"
#include "core/util/date_time.h"
#include "engine/ui/text.h"
#include "meta/piggy/piggy_bank_utility.h"

namespace {

// The first case that holds wins, so a wait for the next level hides a running sale. The last text
// is left for when neither wait is above 0 and the bank still cannot be smashed.
std::string DescribeTime() {
  using namespace PiggyBankUtility;
  const auto clock = [](double seconds) { return DateTimeUtility::ToHourMinuteSecond(static_cast<int>(seconds)); };
  if (const double wait = Get_RemainingTime_To_NextLevelCountDown(); wait > 0) {
    return "Next level available in : " + clock(wait);
  }
  if (CanSmash()) return "Period Duration : " + clock(Get_RemainingTime_To_PeriodExpired());
  if (const double wait = Get_RemainingTime_To_PeriodAvailable(); wait > 0) return "Available in : " + clock(wait);
  return "Not enough gem to smash";
}

}  // namespace

void PiggyBankTest::Smash() {
  if (PiggyBankUtility::Available() && PiggyBankUtility::CanSmash()) {
    PiggyBankUtility::OnSmashSucessful();
  } else {
    Log::Warning("Can not smash");
  }
}

void PiggyBankTest::ResetPiggyBank() { PlayerData::current->piggyBankData = {}; }

void PiggyBankTest::Start() { Model::Instance().Reload(); }

void PiggyBankTest::Update() {
  const PiggyBankData& bank = PlayerData::current->piggyBankData;
  const IntegerRange range = PiggyBankUtility::GetSmashRange(bank.level);
  levelText->SetText(fmt::format("Lvl {}", bank.level));
  gemText->SetText(fmt::format("{}/{}/{}", bank.gemCount, range.min, range.max));
  timeText->SetText(DescribeTime());
}

// No room is built here, so `Model::Save` would write nothing.
void PiggyBankTest::OnApplicationPause(bool paused) {
  if (paused) Model::Instance().WriteRecord();
}

void PiggyBankTest::OnApplicationQuit() { Model::Instance().WriteRecord(); }
