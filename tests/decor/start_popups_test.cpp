#include "decor/start_popups.h"

#include <set>

#include "core/popup/popup_system.h"
#include "decor/home_fixture.h"
#include "play/game_main.h"

using namespace std::chrono;
using enum PopupType;

namespace {

/// Everything that may greet a player who comes home from a level, as far as chance has a say.
std::set<PopupType> Greetings(GameDriver& game) {
  std::set<PopupType> seen;
  for (int visit = 0; visit < 30; ++visit) {
    Decor::HandleStartPopups();
    seen.insert(GameDriver::TopPopupType());
    Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
    game.Step();
  }
  return seen;
}

TEST(StartPopups, TheFirstRuleThatHoldsDecides) {
  GameDriver game({.utc = sys_days(2025y / 3 / 22) + 10h});  // A Saturday after the 20th: every pack is on offer.
  game.ReachHome();
  game.Run(3);
  int& level = GameDriver::Record().match3Data.level;
  level = 15;
  EXPECT_EQ(Greetings(game), std::set{None});

  GameMain::played = true;
  const std::vector<std::pair<int, std::set<PopupType>>> cases{
      {15, {PopupMonthlyPack}},
      {10, {PopupStarterPack}},
      {26, {PopupRating}},
      {4, {PopupDailyBonus}},
  };
  for (const auto& [reached, popups] : cases) {
    level = reached;
    EXPECT_EQ(Greetings(game), popups) << "level " << reached;
  }

  level = 2;
  EXPECT_THAT(Greetings(game), testing::IsSupersetOf({None, PopupFreeGemAds}));
  GameDriver::Faults().noNetwork = true;
  EXPECT_FALSE(Greetings(game).contains(PopupFreeGemAds));
}

}  // namespace
