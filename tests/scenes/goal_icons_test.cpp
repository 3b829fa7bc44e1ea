/*
 * Checks the table that gives each collect goal its picture. One test feeds it every code that
 * might name a goal and looks for pictures shared by different goals; the other changes the skin
 * in the player's record and watches a colour's picture follow.
 */
#include "scenes/level/templates/goal_icons.h"

#include <gtest/gtest.h>

#include "board/model/map_data_collect_block.h"
#include "play/hud/collect_icon_table.h"
#include "playtest/driver/game_driver.h"

namespace {

// Every text in the shape of a goal code.
std::vector<std::string> CandidateCodes() {
  // Each of the 20 numbers gives 3 + 10 codes, which with 26 letters and these 3 makes 289. Codes
  // that name no goal do no harm, as the caller skips them.
  std::vector<std::string> codes{"RB", "B", "J"};
  for (int number = 0; number < 20; ++number) {
    for (const char family : {'N', 'B', 'O'}) codes.push_back(fmt::format("{}{}", family, number));
    for (int variant = 0; variant < 10; ++variant) codes.push_back(fmt::format("O{}.{}", number, variant));
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) codes.push_back(fmt::format("N0{}", letter));
  return codes;
}

TEST(GoalIcons, EveryGoalCodeHasAPictureThatNoOtherGoalShares) {
  const GameDriver game;
  const auto icons = looks::MakeCollectIconTable();
  std::map<std::string, CollectBlockType> owners;
  for (const std::string& code : CandidateCodes()) {
    const CollectBlockType goal = MapDataCollectBlock::GetCollectBlockTypeFromString(code);
    if (goal == CollectBlockType::Null) continue;
    const Sprite picture = icons->GetSprite(code);
    ASSERT_TRUE(picture) << code;
    // emplace keeps the first owner of a picture and returns it. Two codes of one goal may
    // therefore share a picture, but two goals may not.
    EXPECT_EQ(owners.emplace(picture.Name(), goal).first->second, goal) << code;
  }
  EXPECT_FALSE(owners.empty());
}

TEST(GoalIcons, ColourGoalsFollowTheSkin) {
  const GameDriver game;
  const auto icons = looks::MakeCollectIconTable();
  // The record changes after the table was made, so the skin has to be looked up at each
  // GetSprite. An unknown skin falls back to the pictures of jp.
  GameDriver::Record().match3Data.jewelPackId = "seaside";
  EXPECT_EQ(icons->GetSprite("N5").Name(), "board/seaside/blue");
  GameDriver::Record().match3Data.jewelPackId = "no such skin";
  EXPECT_EQ(icons->GetSprite("N5").Name(), "board/jp/blue");
}

}  // namespace
