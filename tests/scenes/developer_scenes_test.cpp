/*
 * Drives the developer's scenes as a user would, by tapping named objects and typing, then reads
 * the texts on screen, the player's record and the count of sounds played. The fixture starts the
 * game with the developer option on, and each of its tests first enters one scene from the start
 * screen. One test stands outside the fixture, because it needs a game without that option.
 */
#include <gmock/gmock.h>

#include "core/audio/sound_sfx.h"
#include "core/boot/load_scene_utility.h"
#include "core/tables/server_data_table.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "playtest/driver/game_driver.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DeveloperScene : public testing::Test {
 protected:
  // The consent form has to go before the scene's button can be tapped. A failed tap ends the call
  // at once with false, without waiting for the scene.
  bool Enter(const std::string& scene) {
    game.PassConsent();
    return game.TapNamed(scene) && game.WaitForScene(scene);
  }

  static std::string Shown(std::string_view name) { return Driver::FindNamed(name).at(0)->Get<Text>()->GetText(); }

  GameDriver game{{.developer = true}};
};

// The suite is named apart from the fixture, since GoogleTest does not let TEST and TEST_F share a
// suite name.
TEST(DeveloperScenes, DoNotExistForAPlayer) {
  const GameDriver game;
  EXPECT_FALSE(Scenes::Exists("PiggyBankTest"));
  EXPECT_TRUE(Driver::FindNamed("PiggyBankTest").empty());
}

TEST_F(DeveloperScene, ThePiggyBankIsSmashedOnlyWhileItIsOnSale) {
  ASSERT_TRUE(Enter("PiggyBankTest"));
  ASSERT_TRUE(game.TapNamed("smash"));
  EXPECT_EQ(Shown("main/level"), "Lvl 1");
  EXPECT_EQ(Shown("main/time"), "Not enough gem to smash");

  // The level in the record has to pass levelToShow, and the stash has to reach the minimum of the
  // range, before the smash below succeeds; the first tap on it met neither condition.
  GameDriver::Record().match3Data.level = PiggyBankUtility::levelToShow + 1;
  const IntegerRange range = PiggyBankUtility::GetSmashRange(1);
  PiggyBankUtility::OnStash(range.min);
  game.Step();
  EXPECT_EQ(Shown("main/gems"), fmt::format("{0}/{0}/{1}", range.min, range.max));
  // Only the start of the text is compared, which leaves the seconds open, as the clock has moved
  // on by then.
  EXPECT_THAT(Shown("main/time"), StartsWith("Period Duration : 23:59"));

  ASSERT_TRUE(game.TapNamed("smash"));
  game.Step();
  EXPECT_EQ(Shown("main/level"), "Lvl 2");
  EXPECT_THAT(Shown("main/time"), StartsWith("Available in : 35:59"));

  PiggyBankUtility::OnStash(PiggyBankUtility::GetSmashRange(2).min);
  ASSERT_TRUE(game.TapNamed("smash"));
  // After the restart the scene is built from the stored record, so level 3 shows that the second
  // smash was saved.
  game.Restart();
  ASSERT_TRUE(Enter("PiggyBankTest"));
  EXPECT_EQ(Shown("main/level"), "Lvl 3");
  EXPECT_THAT(Shown("main/time"), StartsWith("Next level available in : 23:59"));

  ASSERT_TRUE(game.TapNamed("reset"));
  EXPECT_EQ(GameDriver::Record().piggyBankData, PiggyBankData{});
  EXPECT_TRUE(game.TapNamed("main/close") && game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
}

TEST_F(DeveloperScene, SpaceOpensTheWinPopupAndATapBesideItLeadsHome) {
  ASSERT_TRUE(Enter("TestingScene"));
  // Read after entering the scene and before the popup opens, so that the difference is what the
  // win alone brings.
  const int coins = GameDriver::Record().cointCount;
  game.PressKey(Key::Space);
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupGameWin));
  game.Run(5);
  game.Tap({10, 10});
  EXPECT_TRUE(game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
  EXPECT_EQ(GameDriver::Record().cointCount, coins + 320);
}

TEST_F(DeveloperScene, OnlyALevelOfTheTablesAnswersWithAClick) {
  ASSERT_TRUE(Enter("LevelInputTest"));
  const auto clicksFor = [&](const std::string& typed) {
    game.TapNamed("number");
    // Four presses empty the field only if the former entry had at most four characters; a longer
    // one would leave its first characters in front of the new text.
    for (int i = 0; i < 4; ++i) game.PressKey(Key::Backspace);
    game.Type(typed);
    const std::string& clip = SoundSFX::Clips().at(SFXIndex::ButtonClick);
    // Counted after the typing, so that clicks made by choosing the field do not enter the result.
    const int before = Sounds::PlayCount(clip);
    game.TapNamed("load");
    return Sounds::PlayCount(clip) - before;
  };
  // The button may click by itself, so a refused 0 gives the measure. Other refused entries must
  // equal it, and an accepted level adds exactly one.
  const int ofTheButton = clicksFor("0");
  EXPECT_EQ(clicksFor("x"), ofTheButton);
  EXPECT_EQ(clicksFor(std::to_string(ServerDataTable::MAX_LEVEL + 1)), ofTheButton);
  EXPECT_EQ(clicksFor(std::to_string(ServerDataTable::MAX_LEVEL)), ofTheButton + 1);
}

TEST_F(DeveloperScene, RoomItemsAreCappedOnceAndSpreadOut) {
  ASSERT_TRUE(Enter("RoomAdjustments"));
  // Tapped twice on purpose: if each tap cut the prices again, the second would push them below
  // the values expected here.
  ASSERT_TRUE(game.TapNamed("reduce") && game.TapNamed("reduce"));
  std::vector<std::string> prices;
  for (const Ref<Entity>& price : Driver::FindNamed("item/price")) prices.push_back(price->Get<Text>()->GetText());
  EXPECT_THAT(prices, ElementsAre("200", "630", "1230", "1800"));

  const Ref<Entity> item = Driver::FindNamed("room/item").at(0);
  const double x = item->LocalPosition().x;
  ASSERT_TRUE(game.TapNamed("spread"));
  // Spreading divides the place by 0.63, so an item at 6.3 moves to 10.
  EXPECT_NEAR(item->LocalPosition().x, x / 0.63, 0.001);
}

}  // namespace
