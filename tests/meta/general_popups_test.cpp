/*
 * Checks the settings, language, rating and jewel popups and two display effects. The popup tests
 * tap as a player would, then look at the record, the stored values and what is on screen; a
 * restart shows what was really saved. The effect tests build their entities by hand on a bare
 * driver and need no game.
 */
#include "core/boot/load_scene_utility.h"
#include "core/text/custom_localization.h"
#include "engine/app/key_value_store.h"
#include "engine/draw/mesh_renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "meta/effects/letter_effects.h"
#include "meta/effects/screen_pictures.h"
#include "meta/general/popup_setting.h"
#include "meta/meta_fixture.h"
#include "playtest/driver/level_driver.h"
#include "services/local/browser.h"

namespace {

TEST(Settings, SwitchesAreStoredAndTheWayOutSuitsTheScene) {
  LevelDriver game;
  game.Start(9);
  game.PressKey(Key::Back);
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupSetting) && game.TapNamed("dials/music"));
  // Two taps switch the sound off and on again, while the single tap above leaves the music off.
  DoubleTap(game, "dials/sound");
  EXPECT_TRUE(IsShown("dials/replay") && !IsShown("dials/quit"));

  // After the restart the switches can only come from storage. The popup is now opened at home,
  // where it offers to quit and not to replay.
  game.Restart();
  game.ReachHome();
  game.OpenPopup(PopupType::PopupSetting);
  EXPECT_TRUE(IsShown("dials/quit") && !IsShown("dials/replay") && !IsShown("developer"));
  // Off, a switch is grey as well as struck out.
  const auto looks = [](const char* dial) {
    const Entity& face = *Driver::FindNamed(std::string(dial) + "/face").at(0);
    return std::string(face.Get<Image>()->material ? "grey " : "green ") +
           face.Find("icon")->Get<Image>()->sprite.Name();
  };
  EXPECT_EQ(looks("music"), "grey icons/music_off");
  EXPECT_EQ(looks("sound"), "green icons/sound");
  EXPECT_EQ(KeyValueStore::GetInt("sfx_enabled"), 1);
}

TEST(Settings, ALanguageChangesThePopupBelowAtOnce) {
  GameDriver game;
  game.ReachHome();
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("main/language") && game.WaitForPopup(PopupType::PopupLanguage) && game.TapNamed("german"));
  game.Run(0.3);
  // The settings popup stays open under the language popup, so its title has to change without
  // being built anew.
  EXPECT_EQ(TextAt("PopupSetting/main/ribbon/title"), "Einstellungen");
}

TEST(Settings, TheDeveloperPanelTakesOnlyWellFormedCommands) {
  GameDriver game({.developer = true});
  game.ReachHome();
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("command"));
  game.Type("gem_70");
  ASSERT_TRUE(game.TapNamed("developer/apply"));
  // The malformed commands must leave the 70 gems alone. The last two are well formed but out of
  // range, and end at the limits: no coins below 0 and no level above 800.
  for (const char* command : {"gem", "gem_", "gem_1_2", "_5", "gem_5x", "coin_-999999", "level_5000"}) {
    PopupSetting::ApplyCheating(command);
  }
  EXPECT_EQ(std::tuple(Record().gemCount, Record().cointCount, Record().match3Data.level), std::tuple(70, 0, 800));
}

// The shipped settings have no store page to open, so five stars are answered with thanks.
TEST(Rating, OnlyFiveStarsAreRememberedAndThanked) {
  GameDriver game;
  game.ReachHome();
  // The four stars come first because the rated mark stays in the record; after five stars the
  // check for false could not hold.
  const std::tuple<const char*, bool, std::string> cases[] = {
      {"main/star4", false, ""},
      {"main/star5", true, CustomLocalization::TextOf("rating_thanks")},
  };
  for (const auto& [star, rated, toast] : cases) {
    game.OpenPopup(PopupType::PopupRating);
    ASSERT_TRUE(game.TapNamed(star));
    EXPECT_EQ(game.TopPopupType(), PopupType::None);
    EXPECT_EQ(Record().appRated, rated);
    EXPECT_EQ(game.ToastText(), toast) << star;
    EXPECT_TRUE(services::local::Browser::Current().opened.empty());
  }
}

TEST(JewelSkins, OneIsBoughtOnceAndRestartsTheLevelForFree) {
  LevelDriver game;
  Record().gemCount = 250;
  game.Start(9);
  const Ref<GameMain> firstRun = GameMain::main;
  game.OpenPopup(PopupType::PopupSelectJewel);
  ASSERT_TRUE(game.TapNamed("main/seaside") && game.TapNamed("main/select"));
  EXPECT_EQ(game.TopPopupType(), PopupType::None) << "a locked skin cannot be chosen";

  game.OpenPopup(PopupType::PopupSelectJewel);
  // The second tap must not pay again: 250 gems become 130, which is too little for the other skin
  // and leads to the offer of more gems.
  DoubleTap(game, "orchard/face/card/unlock");
  ASSERT_TRUE(game.TapNamed("seaside/face/card/unlock") && game.WaitForPopup(PopupType::PopupGetMoreGems));
  TapOutside(game);
  DoubleTap(game, "main/select");
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::Match3SceneName));
  game.Settle();
  // The reference to the first run is empty once that level has been destroyed, which proves a
  // real restart. The five lives show that it cost none.
  EXPECT_FALSE(firstRun);
  EXPECT_EQ(std::tuple(Record().gemCount, Record().stamina.count, Record().match3Data.jewelPackId),
            std::tuple(130, 5, "orchard"));
  EXPECT_THAT(Record().match3Data.unlockedJewelPackIds, testing::ElementsAre("jp", "orchard"));
}

TEST(DisplayEffects, LettersEndInTheirPlacesEvenWhenPlayedAgainMidway) {
  Driver driver;
  auto& effect = Entity::Create("words").Add<WellDoneEffectController>();
  for (int i = 0; i < 5; ++i) {
    effect.characters.emplace_back(
        effect.entity.AddChild("letter").SetLocalPosition({i, 1}).Add<SpriteRenderer>().entity);
  }
  // The first pass is cut short after 0.05 seconds and the second runs to its end. If the replay
  // took the halfway positions as its goal, the letters would not come back to the places they
  // were given above.
  for (const double seconds : {0.05, 2.0}) {
    driver.Type(" ");
    EXPECT_LT(effect.characters[0]->LocalPosition().y, 0);
    driver.Run(seconds);
  }
  EXPECT_EQ(effect.characters[0]->LocalPosition(), Vec2(0, 1));
  EXPECT_EQ(effect.characters[4]->LocalScale(), Vec2(1, 1));
}

TEST(DisplayEffects, TheWaveUnfoldsFromTheLeftAndABackgroundCoversTheCanvas) {
  Driver driver;
  Entity& banner = Entity::Create("banner").SetSize({100, 100});
  const auto& mesh = banner.Add<MeshRenderer>();
  banner.Add<TextMeshAnimationController>().t = 0.3;
  banner.Add<BackgroundFitCamera>();
  driver.Step(2);
  // A grid of 31 by 11 points encloses 30 by 10 cells. At this t the first point is pushed down
  // while the last rests at (30, 0).
  ASSERT_EQ(mesh.vertices.size(), 31U * 11);
  EXPECT_LT(mesh.vertices.front().y, -1);
  EXPECT_EQ(mesh.vertices.back(), Vec2(30, 0));
  EXPECT_NEAR(banner.Size().y, 961, 0.01);
}

}  // namespace
