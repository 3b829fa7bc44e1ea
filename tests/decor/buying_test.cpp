/*
 * Plays purchases in the living room through the interface and checks the balance, the offers and
 * the saved record. A purchase runs from an item's icon to its price bubble, through the flight of
 * a coin to the picker, and ends when a look is applied; the coins are taken before the picker
 * opens, and the item counts as bought only after the look. Data() shows the item in the running
 * scene and StoredItems() what was saved, so many tests compare both or restart the game in
 * between.
 */
#include "core/text/custom_localization.h"
#include "decor/home_fixture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Ending = Driver::Ending;

namespace {

using Buying = Home;

TEST_F(Buying, AnItemIsPaidForStyledAndKeptEvenThroughAKill) {
  Arrive(0);
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("tuong"));

  // The second argument is the look, counted from 0, so wall_2 is expected below. The wall's 400
  // coins leave 600 of 1000.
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

// Two items are bought at the start, and the 1000 coins cover the rug (450) and the sofa (420).
// After the rug only three icons are left, as nothing new is free to take its place; the sofa then
// lets in the coffee table and the armchair.
TEST_F(Buying, AtMostFourIconsShowAndAnItemWaitsForAllItDependsOn) {
  Arrive(2);
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("sofa", "window", "fireplace", "rug"));
  ASSERT_TRUE(player.Buy("rug"));  // The coffee table follows the rug, but needs the sofa too.
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("sofa", "window", "fireplace"));
  ASSERT_TRUE(player.Buy("sofa"));
  EXPECT_THAT(HomePlayer::OfferedIds(), ElementsAre("window", "fireplace", "coffee_table", "armchair"));
}

TEST_F(Buying, WithoutTheCoinsThePlayerIsSentToTheLevels) {
  // One coin less than the wall's price of 400.
  Arrive(0, 399);
  ASSERT_TRUE(player.AskPrice("tuong"));
  ASSERT_TRUE(game.TapNamed("price_bubble"));
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupRequirePlayMatch3));
  GameDriver::TopPopup()->CloseInternal();
  game.Run(0.6);
  EXPECT_EQ(Coins(), 399);
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

// A player who has paid is never left with an item that looks unbought: the picker closes only with a look applied,
// and the item is then counted, restyled rather than locked in edit mode, and kept.
TEST_F(Buying, APaidItemLeavesThePickerOnlyWithALookAndIsBoughtFromThen) {
  // Runs once in the same session and once after a kill, and ends with the picker open. It leaves
  // for the room page and enters the same room again to get back to the HUD. The count is 3 from
  // the two items furnished by Arrive plus the sofa. An ASSERT that fails in here ends only the
  // lambda, not the test.
  const auto expectBought = [this] {
    EXPECT_TRUE(Data("sofa").unlocked);
    EXPECT_EQ(Coins(), 1000 - 420);
    ASSERT_TRUE(game.TapNamed("hud/rooms"));
    EXPECT_EQ(Driver::FindNamed("page1/room/face/count").at(0)->GetInChildren<Text>()->GetText(), "3/16");
    ASSERT_TRUE(game.TapNamed("page1/room") && game.TapNamed("room_page/enter"));
    game.Run(0.4);
    ASSERT_TRUE(game.TapNamed("hud/edit"));
    game.Run(0.4);
    EXPECT_EQ(Driver::FindNamed("edit_sofa/face").at(0)->Get<Image>()->sprite, Sprite("icons/pin_edit"));
    ASSERT_TRUE(game.TapNamed("edit_sofa"));
    game.Run(0.4);
    // An item that is still locked would answer the tap with a toast instead of the picker.
    EXPECT_EQ(GameDriver::ToastText(), "");
    EXPECT_TRUE(HomePlayer::IsPickerOpen());
  };
  Arrive(2);
  ASSERT_TRUE(player.Pay("sofa"));
  // While a free look can be had, a paid item's picker offers no cancel. A tap beside it and a
  // popup that comes and goes must not close it either.
  EXPECT_FALSE(game.TapNamed("picker/cancel", 1));
  game.Tap({5, 5});
  InterruptWithPopup();
  game.Run(0.5);
  ASSERT_TRUE(HomePlayer::IsPickerOpen());
  EXPECT_FALSE(Data("sofa").unlocked);
  ASSERT_TRUE(player.Apply() && player.SkipDialogue());
  expectBought();

  ComeBack(Ending::Kill);
  expectBought();
  // The last field has one bit for each look: 0b011 means that looks 0 and 1 are owned and look 2
  // is not.
  EXPECT_THAT(StoredItems(), testing::Contains(testing::FieldsAre("sofa", 0, 0b011)));
}

// An item left paid for by its picker's way out keeps its pin, and its button in edit mode leads back to the picker,
// once edit mode stands as its Done button needs it to; nothing is charged again.
TEST_F(Buying, AnItemLeftPaidForLeadsBackToItsPickerFromEditMode) {
  const auto pin = [](const char* id) {
    return HomePlayer::Item(id).GetIcon().Find("pin")->Get<SpriteRenderer>()->sprite;
  };
  Arrive(2, 1000, 5);
  // Without free looks the picker offers its cancel button, which this test needs to leave the rug
  // paid for but without a look.
  HomePlayer::TakeFreeLooks("rug");
  ASSERT_TRUE(player.Pay("rug") && game.TapNamed("picker/cancel"));
  game.Run(0.6);
  EXPECT_FALSE(Data("rug").unlocked);
  EXPECT_FALSE(HomePlayer::Item("rug").GetSpriteRenderers()[0]->IsActiveAndEnabled());
  EXPECT_EQ(std::pair(pin("rug"), pin("sofa")), std::pair(Sprite("icons/pin_edit"), Sprite("icons/pin")));

  // The second tap follows at once, before edit mode has finished growing, and must not open the
  // picker. The same tap works once 0.4 seconds have passed.
  ASSERT_TRUE(game.TapNamed("hud/edit") && game.TapNamed("edit_rug"));
  game.Run(0.4);
  EXPECT_FALSE(HomePlayer::IsPickerOpen()) << "edit mode was still growing";
  EXPECT_EQ(Driver::FindNamed("edit_rug/face").at(0)->Get<Image>()->sprite, Sprite("icons/pin_edit"));
  ASSERT_TRUE(game.TapNamed("edit_rug"));
  game.Run(0.5);
  EXPECT_EQ(GameDriver::ToastText(), "");
  ASSERT_TRUE(HomePlayer::IsPickerOpen());
  EXPECT_THAT(Driver::FindNamed("edit_mode"), IsEmpty());
  ASSERT_TRUE(player.Try(1) && player.Apply() && player.SkipDialogue());
  EXPECT_TRUE(Data("rug").unlocked);
  // The 450 coins were taken once, at the first payment, and the 5 gems went on look 1.
  EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(1000 - 450, 0));
  EXPECT_TRUE(HomePlayer::IsHudShown());
  // With a look applied, the item leaves the list of those paid for but not finished.
  EXPECT_THAT(GameDriver::StoredRecord().homeDesignData.unlockedRoomData[0].paidItemData, IsEmpty());
}

// Each test of this suite runs once for every Ending given at the instantiation below.
class PaidWhenTheGameEnds : public Home, public testing::WithParamInterface<Ending> {
 protected:
  /// Ends the game as the player does: by a kill, or by the back key and the quit popup's Quit.
  void EndAndComeBack() {
    if (GetParam() == Ending::Quit) {
      game.PressKey(Key::Back);
      ASSERT_TRUE(game.WaitForPopup(PopupType::PopupQuitGame) && game.TapNamed("PopupQuitGame/stage/main/quit"));
    }
    ComeBack(GetParam());
  }
};

// The game ends in the picker of the sofa just paid for, and again in the picker that the next start opened: each
// start opens it as if the game had gone on, so the sofa never stands under its dust sheet with its price gone. It
// is charged once, and counts in the room as soon as a look is applied.
TEST_P(PaidWhenTheGameEnds, ItsPickerOpensAgainAtTheNextStart) {
  Arrive(2);
  ASSERT_TRUE(player.Pay("sofa"));
  // The second round ends the game in the picker that the first restart opened, so opening it must
  // not use up the stored payment.
  for (int start = 1; start <= 2; ++start) {
    EndAndComeBack();
    game.Run(0.5);
    ASSERT_TRUE(HomePlayer::IsPickerOpen()) << "start " << start;
    EXPECT_EQ(Data("sofa").variantIndex, 0) << "start " << start;
    EXPECT_FALSE(HomePlayer::IsHudShown());
    EXPECT_EQ(Coins(), 1000 - 420);
  }
  ASSERT_TRUE(player.Try(1) && player.Apply() && player.SkipDialogue());
  EXPECT_TRUE(Data("sofa").unlocked);
  EXPECT_EQ(Coins(), 1000 - 420);
  ASSERT_TRUE(game.TapNamed("hud/rooms"));
  EXPECT_EQ(Driver::FindNamed("page1/room/face/count").at(0)->GetInChildren<Text>()->GetText(), "3/16");
  EXPECT_THAT(StoredItems(), testing::Contains(testing::FieldsAre("sofa", 1, 0b011)));
}

// The generator names the runs after the ending, where they would otherwise carry a bare index.
INSTANTIATE_TEST_SUITE_P(ByAKillOrAQuit, PaidWhenTheGameEnds, testing::Values(Ending::Kill, Ending::Quit),
                         [](const testing::TestParamInfo<Ending>& info) {
                           return std::string(info.param == Ending::Kill ? "Kill" : "EscapeAndQuit");
                         });

// A table that gives an item no free look must not trap a player without gems in its picker.
TEST_F(Buying, AnItemWithNoFreeLookKeepsThePickersWayOut) {
  // Arrive gives no gems unless told to, so with the free looks gone there is no look here that
  // gems could pay for.
  Arrive(2);
  HomePlayer::TakeFreeLooks("sofa");
  ASSERT_TRUE(player.Pay("sofa"));
  ASSERT_TRUE(game.TapNamed("picker/cancel"));
  game.Run(0.6);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

// The floor is left paid for, and the home that shows again after the level opens its picker, as it would after a
// new start.
TEST_F(Buying, WhatIsBoughtOrPaidForOutlastsALevel) {
  Arrive(1);
  ASSERT_TRUE(player.Buy("sofa", 1));
  // Only a picker without free looks can be cancelled, and that is how the floor comes to be paid
  // for but not bought.
  HomePlayer::TakeFreeLooks("floor");
  ASSERT_TRUE(player.Pay("floor") && game.TapNamed("picker/cancel"));
  game.Run(0.6);
  ASSERT_TRUE(game.TapNamed("hud/play") && game.WaitForPopup(PopupType::PopupGameStart) && game.TapNamed("ButtonPlay"));
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::Match3SceneName));
  LoadSceneUtility::LoadSceneClosingPopups(LoadSceneUtility::HomeDesignSceneName);
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
  EXPECT_EQ(Data("sofa").variantIndex, 1);
  EXPECT_TRUE(Data("floor").paid);
  // Both prices are gone, 420 for the sofa and 410 for the floor, which leaves 170.
  EXPECT_EQ(Coins(), 1000 - 420 - 410);
  game.Run(0.5);
  EXPECT_TRUE(HomePlayer::IsPickerOpen());
}

TEST_F(Buying, QuittingWhileTheCoinFliesCostsNothing) {
  Arrive(0);
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  // Short enough that the coin is still in the air. The price is taken only when it lands, so
  // quitting now must save the full 1000.
  game.Run(0.3);
  ComeBack(Ending::Quit);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_FALSE(Data("tuong").paid);
}

TEST_F(Buying, ABalanceThatFallsShortWhileTheCoinFliesOpensNoPicker) {
  Arrive(0);
  ASSERT_TRUE(player.AskPrice("tuong") && game.TapNamed("price_bubble"));
  game.Run(0.3);
  // The balance was enough when the bubble was tapped and is one short when the coin lands, so it
  // has to be checked again at that point. The HUD must then show the true 399, and the wall must
  // be on offer again.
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
  // A play button below 0 means that the HUD is still hidden; closing the popup must not bring it
  // back over the picker.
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
  // Taps again and again without waiting for the picker to close. The limit of 20 ends the loop
  // even if it never does, and the count of events below shows that the purchase went through
  // once.
  for (int taps = 0; taps < 20 && HomePlayer::IsPickerOpen(); ++taps) game.Tap(Driver::ScreenPoint(apply));
  game.Run(0.5);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_TRUE(HomePlayer::IsTalking());
  EXPECT_THAT(HomePlayer::OfferedIds(), IsEmpty());
  EXPECT_EQ(game.EventCount("living_room_15"), 1);
}

TEST_F(Buying, AGemVariantIsPaidForOnce) {
  // The sofa's look 2 costs 2 gems, so 1 gem leads to the popup and leaves the sofa locked. With 5
  // gems the same tap on apply goes through and leaves 3.
  Arrive(1, 1000, 1);
  ASSERT_TRUE(player.Pay("sofa") && player.Try(2) && player.Apply());
  ASSERT_TRUE(game.WaitForPopup(PopupType::PopupFreeGemAds));
  GameDriver::TopPopup()->CloseInternal();
  EXPECT_FALSE(Data("sofa").unlocked);

  GameDriver::Record().gemCount = 5;
  ASSERT_TRUE(player.Apply() && player.SkipDialogue());
  EXPECT_EQ(Gems(), 3);

  // Goes to a free look and back to the paid one. Both are owned by now, so the gems stay at 3,
  // and a change of look starts no dialogue.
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
  // Leaves time for a reward that might still arrive, so that the check does not pass merely by
  // being early.
  game.Run(3);
  EXPECT_FALSE(Data("floor").IsVariantUnlocked(2));

  ASSERT_TRUE(player.Apply() && game.WatchAd());
  EXPECT_THAT(StoredItems().back(), testing::FieldsAre("floor", 2, 0b111));
}

TEST_F(Buying, AnAdVariantWithNoAdLoadedSaysSoAndKeepsThePickerOpen) {
  // Set before the game reaches home, so that no ad can have been loaded by the time the look asks
  // for one.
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
  // Ends the ad, and the picker is left before its reward arrives. The assertion below makes sure
  // of that order, without which the test would prove nothing.
  ASSERT_TRUE(game.TapNamed("house_ad/poster/continue"));
  ASSERT_TRUE(game.TapNamed("picker/cancel"));
  ASSERT_FALSE(Data("floor").IsVariantUnlocked(2)) << "the reward was meant to come after the picker was left";
  game.Run(1);
  // The floor is the second item bought, hence index 1. The reward adds the bit of look 2, but the
  // floor keeps look 0, because the picker was cancelled.
  EXPECT_THAT(StoredItems().at(1), testing::FieldsAre("floor", 0, 0b111));
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

TEST_F(Buying, AVariantOnTrialIsNeitherSavedNorKept) {
  Arrive(3);
  ASSERT_TRUE(game.TapNamed("items/sofa"));
  game.Run(0.4);
  ASSERT_TRUE(player.Try(2));
  // The record is read while the game is paused with look 2 on trial: the stored sofa must still
  // have look 0 and only its first two looks.
  game.GetEngine().SetPaused(true);
  EXPECT_THAT(StoredItems().at(2), testing::FieldsAre("sofa", 0, 0b011));
  game.GetEngine().SetPaused(false);
  // An ad may come up on the return from the pause. If it does within a second, it is watched to
  // the end, so that it does not cover the picker for the next tap.
  if (game.RunUntil(GameDriver::IsAdShowing, 1)) game.WatchAd();

  // For an item already bought, a tap beside the picker closes it and drops the look on trial.
  game.Tap({5, 5});
  game.Run(0.4);
  EXPECT_FALSE(HomePlayer::IsPickerOpen());
  EXPECT_EQ(Data("sofa").variantIndex, 0);
}

TEST_F(Buying, APriceThatNothingCanPayDoesNotBlockTheScene) {
  Arrive(0);
  // Changed in the running scene only. Tapping the bubble must then take no coins and bring the
  // HUD back.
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
    // Lets the last effect run out. Whatever it did to the part's position, scale and material
    // must then be undone, even though the second effect began before the first had ended.
    game.Run(1);
    const SpriteRenderer& part = *HomePlayer::Item(id).GetSpriteRenderers()[0];
    EXPECT_NEAR(glm::length(part.entity.Position()), 0, 1e-9) << id;
    EXPECT_EQ(part.entity.WorldScale(), Vec2(1, 1)) << id;
    EXPECT_EQ(part.material, nullptr) << id;
  }
}

}  // namespace
