#pragma once

#include <gmock/gmock.h>

#include "core/popup/popup_system.h"
#include "core/util/date_time.h"
#include "engine/ui/text.h"
#include "playtest/driver/game_driver.h"

inline PlayerData& Record() { return GameDriver::Record(); }

/// A player who has met every offer.
inline void MakeRegular(PlayerData& record) { record.match3Data.level = 21; }

inline void SetClock(DateTime utc) {
  Clock::Jump(std::chrono::milliseconds(std::llround((utc - DateTimeUtility::GetUtcNow()) * 1000)));
}

inline bool IsShown(std::string_view name) { return !Driver::FindNamed(name).empty(); }
inline std::string TextAt(std::string_view name) { return Driver::FindNamed(name).at(0)->Get<Text>()->GetText(); }

/// Two taps on one spot, as fast as they can come, wherever the second one lands.
inline void DoubleTap(GameDriver& game, std::string_view name) {
  std::optional<Vec2> point;
  const auto reachable = [&] { return IsShown(name) && (point = Driver::ReachablePoint(*Driver::FindNamed(name)[0])); };
  ASSERT_TRUE(game.RunUntil(reachable, 10)) << name;
  game.Tap(*point);
  game.Tap(*point);
}

/// Taps beside the popup.
inline void TapOutside(GameDriver& game) { game.Tap(Vec2{4, 300}); }

/// Closes the reward popup and lets everything arrive.
inline void CollectReward(GameDriver& game) {
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupReward, 20));
  DoubleTap(game, "main/collect");
  game.Run(2.5);
}
