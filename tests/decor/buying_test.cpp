#include "core/text/custom_localization.h"
#include "decor/home_fixture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/text.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Ending = Driver::Ending;

namespace {

using Buying = Home;

TEST_F(Buying, AnItemIsPaidForStyledAndKeptEvenThroughAKill) {
  Arrive(0);
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("tuong"));

  ASSERT_TRUE(player.Buy("tuong", 2));
  EXPECT_EQ(Coins(), 600);
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("floor", "sofa", "window"));
  EXPECT_TRUE(HomePlayer::IsHudShown());
  EXPECT_EQ(game.EventCount("living_room_15"), 1);

  ComeBack(Ending::Kill);
  EXPECT_EQ(Coins(), 600);
  EXPECT_EQ(HomePlayer::Item("tuong").GetSpriteRenderers()[0]->sprite, Sprite("rooms/living_room/wall_2"));
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("floor", "sofa", "window"));
}

TEST_F(Buying, AtMostFourIconsShowAndAnItemWaitsForAllItDependsOn) {
  Arrive(2);
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("sofa", "window", "fireplace", "rug"));
  ASSERT_TRUE(player.Buy("rug"));  // The coffee table follows the rug, but needs the sofa too.
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("sofa", "window", "fireplace"));
  ASSERT_TRUE(player.Buy("sofa"));
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("window", "fireplace", "coffee_table", "armchair"));
}

TEST_F(Buying, WithoutTheCoinsThePlayerIsSentToTheLevels) {
  Arrive(0, 399);
  ASSERT_TRUE(player.AskPrice("tuong"));
  ASSERT_TRUE(game.TapNamed("price_bubble"));
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupRequirePlayMatch3));
  GameDriver::TopPopup()->CloseInternal();
  game.Run(0.6);
  EXPECT_EQ(Coins(), 399);
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

TEST_F(Buying, AnItemLeftInThePickerIsNotChargedAgainAndItsPinSaysSo) {
  const auto pin = [](const char* id) {
    return HomePlayer::Item(id).GetIcon().Find("pin")->Get<SpriteRenderer>()->sprite;
  };
  Arrive(2);
  ASSERT_TRUE(player.Pay("rug"));
  ASSERT_TRUE(game.TapNamed("picker/cancel"));
  EXPECT_FALSE(Data("rug").unlocked);
  EXPECT_FALSE(HomePlayer::Item("rug").GetSpriteRenderers()[0]->IsActiveAndEnabled());
  game.Run(1);
  EXPECT_EQ(std::pair(pin("rug"), pin("sofa")), std::pair(Sprite("icons/pin_edit"), Sprite("icons/pin")));

  ASSERT_TRUE(player.Pay("rug"));
  ComeBack(Ending::Kill);
  EXPECT_FALSE(Data("rug").unlocked);
  EXPECT_EQ(pin("rug"), Sprite("icons/pin_edit"));
  ASSERT_TRUE(player.Buy("rug", 1));
  EXPECT_EQ(Coins(), 1000 - 450);
  EXPECT_THAT(GameDriver::StoredRecord().homeDesignData.unlockedRoomData[0].paidItemData, IsEmpty());
}

TEST_F(Buying, WhatIsBoughtOrPaidForOutlastsALevel) {
  Arrive(1);
  ASSERT_TRUE(player.Buy("sofa", 1) && player.Pay("floor") && game.TapNamed("picker/cancel"));
  ASSERT_TRUE(game.TapNamed("hud/play") && game.WaitForPopup(PopupType::PopupGameStart) && game.TapNamed("ButtonPlay"));
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::Match3SceneName));
  LoadSceneUtility::LoadSceneClosingPopups(LoadSceneUtility::HomeDesignSceneName);
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
  EXPECT_EQ(Data("sofa").variantIndex, 1);
  EXPECT_TRUE(Data("floor").paid);
  EXPECT_EQ(Coins(), 1000 - 420 - 410);
}

TEST_F(Buying, QuittingWhileTheCoinFliesCostsNothing) {
  Arrive(0);
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  game.Run(0.3);
  ComeBack(Ending::Quit);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(Data("tuong").paid);
}

TEST_F(Buying, ABalanceThatFallsShortWhileTheCoinFliesOpensNoPicker) {
  Arrive(0);
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  game.Run(0.3);
  GameDriver::Record().cointCount = 399;
  game.Run(2);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_FALSE(Data("tuong").paid);
  EXPECT_EQ(Driver::FindNamed("coins/face/pill/text").at(0)->Get<Text>()->GetText(), "399");
  ASSERT_EQ(GameDriver::TopPopupType(), PopupType::PopupRequirePlayMatch3);

  GameDriver::TopPopup()->CloseInternal();
  game.Run(0.6);
  EXPECT_TRUE(HomePlayer::IsHudShown());
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("tuong"));
  EXPECT_EQ(Coins(), 399);
}

TEST_F(Buying, APopupDuringThePaymentLeavesThePickerAndNotTheHud) {
  Arrive(1);
  ASSERT_TRUE(player.AskPrice("sofa") && game.TapNamed("price_bubble"));
  InterruptWithPopup();  // It comes and goes while the coin flies.
  game.Run(0.5);
  InterruptWithPopup();
  EXPECT_TRUE(HomePlayer::IsPickerOpen());
  EXPECT_LT(Driver::FindNamed("hud/play").at(0)->AnchoredPosition().y, 0);
  EXPECT_THAT(HomePlayer::OfferedIds(), IsEmpty());
  ASSERT_TRUE(player.Apply());
  EXPECT_TRUE(Data("sofa").unlocked);
  EXPECT_EQ(Coins(), 1000 - 420);
}

TEST_F(Buying, HastyTapsOnApplyBuyOnceAndCloseThePicker) {
  Arrive(0);
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  ASSERT_TRUE(game.RunUntil(HomePlayer::IsPickerOpen));
  const Entity& apply = *Driver::FindNamed("picker/apply").at(0);
  for (int taps = 0; taps < 20 && HomePlayer::IsPickerOpen(); ++taps) game.Tap(Driver::ScreenPoint(apply));
  game.Run(0.5);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_TRUE(HomePlayer::IsTalking());
  EXPECT_THAT(HomePlayer::OfferedIds(), IsEmpty());
  EXPECT_EQ(game.EventCount("living_room_15"), 1);
}

TEST_F(Buying, AGemVariantIsPaidForOnce) {
  Arrive(1, 1000, 1);
  ASSERT_TRUE(player.Pay("sofa") && player.Try(2) && player.Apply());
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupFreeGemAds));
  GameDriver::TopPopup()->CloseInternal();
  EXPECT_FALSE(Data("sofa").unlocked);

  GameDriver::Record().gemCount = 5;
  ASSERT_TRUE(player.Apply() && player.SkipDialogue());
  EXPECT_EQ(Gems(), 3);

  for (const int variant : {0, 2}) {
    ASSERT_TRUE(game.TapNamed("items/sofa"));
    game.Run(0.4);
    ASSERT_TRUE(player.Try(variant) && player.Apply());
    EXPECT_EQ(StoredItems().back().variantIndex, variant);
  }
  EXPECT_EQ(Gems(), 3);
  EXPECT_FALSE(HomePlayer::IsTalking());
}

TEST_F(Buying, AnAdVariantNeedsTheWholeAd) {
  Arrive(1);
  ASSERT_TRUE(player.Pay("floor") && player.Try(2) && player.Apply());
  ASSERT_TRUE(game.CloseAdEarly());
  game.Run(3);
  EXPECT_FALSE(Data("floor").IsVariantUnlocked(2));

  ASSERT_TRUE(player.Apply() && game.WatchAd());
  EXPECT_THAT(StoredItems().back(), testing::FieldsAre("floor", 2, 0b111));
}

TEST_F(Buying, AnAdVariantWithNoAdLoadedSaysSoAndKeepsThePickerOpen) {
  game.Faults().noAdFill = true;
  Arrive(1);
  ASSERT_TRUE(player.Pay("floor") && player.Try(2) && player.Apply());
  EXPECT_EQ(GameDriver::ToastText(), CustomLocalization::TextOf("ad_not_ready"));
  EXPECT_FALSE(GameDriver::IsAdShowing());
  EXPECT_TRUE(HomePlayer::IsPickerOpen());
  EXPECT_FALSE(Data("floor").unlocked);
}

TEST_F(Buying, ALateRewardPaysForTheVariantThatItWasWatchedFor) {
  Arrive(3);
  ASSERT_TRUE(game.TapNamed("items/floor"));
  game.Run(0.4);
  ASSERT_TRUE(player.Try(2) && player.Apply());
  ASSERT_TRUE(game.TapNamed("house_ad/poster/continue"));
  ASSERT_TRUE(game.TapNamed("picker/cancel"));
  ASSERT_FALSE(Data("floor").IsVariantUnlocked(2)) << "the reward was meant to come after the picker was left";
  game.Run(1);
  EXPECT_THAT(StoredItems().at(1), testing::FieldsAre("floor", 0, 0b111));
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

TEST_F(Buying, AVariantOnTrialIsNeitherSavedNorKept) {
  Arrive(3);
  ASSERT_TRUE(game.TapNamed("items/sofa"));
  game.Run(0.4);
  ASSERT_TRUE(player.Try(2));
  game.GetEngine().SetPaused(true);
  EXPECT_THAT(StoredItems().at(2), testing::FieldsAre("sofa", 0, 0b011));
  game.GetEngine().SetPaused(false);
  if (game.RunUntil(GameDriver::IsAdShowing, 1)) game.WatchAd();

  game.Tap({5, 5});
  game.Run(0.4);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_EQ(Data("sofa").variantIndex, 0);
}

TEST_F(Buying, APriceThatNothingCanPayDoesNotBlockTheScene) {
  Arrive(0);
  Data("tuong").costToUnlock.type = CurrencyType::Star;
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  game.Run(1);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

TEST_F(Buying, EffectsLeaveEveryPartWhereItBelongs) {
  Arrive(3);
  for (const std::string id : {"tuong", "sofa"}) {
    // The second round begins while the first one's effect still runs.
    for (const int variant : {1, 0}) {
      ASSERT_TRUE(game.TapNamed("items/" + id));
      game.Run(0.27);
      ASSERT_TRUE(player.Try(variant) && game.TapNamed("picker/apply"));
    }
    game.Run(1);
    const SpriteRenderer& part = *HomePlayer::Item(id).GetSpriteRenderers()[0];
    EXPECT_NEAR(glm::length(part.entity.Position()), 0, 1e-9) << id;
    EXPECT_EQ(part.entity.WorldScale(), Vec2(1, 1)) << id;
    EXPECT_EQ(part.material, nullptr) << id;
  }
}

}  // namespace
