/*
 * Plays the running game through GameDriver or LevelDriver, by named taps and passing time, and
 * checks what the shops, the reward popup, the currency bar and the fan page button leave behind.
 * Record() holds the player's state while the currency bar keeps counts of its own, so the two are
 * checked separately. A purchase takes two steps: a buy button opens the store sheet, which is
 * then confirmed or cancelled. Restarting with Ending::Kill before reading Record() shows what had
 * been stored by that moment.
 */
#include "core/text/custom_localization.h"
#include "engine/app/files.h"
#include "meta/hud/currency_ui_view.h"
#include "meta/meta_fixture.h"
#include "meta/offers/pack_rules.h"
#include "meta/piggy/piggy_bank_utility.h"
#include "meta/rewards/popup_reward.h"
#include "meta/shop/popup_purchase_booster.h"
#include "meta/shop/shop_catalog.h"
#include "playtest/driver/level_driver.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

/// A Friday on which the starter, weekly and monthly packs are all on offer.
constexpr Clock::Instant kOfferDay = std::chrono::sys_days(std::chrono::year(2025) / 3 / 21) + 10h;

// Each sale gets a game of its own: first a cancelled purchase, then a confirmed one with hurried
// input, then a kill. The expected balances come from applying the product to a copy of the
// starting record.
TEST(Shops, EveryPurchaseIsGrantedOnceAndStoredAndACancelledOneGrantsNothing) {
  const ShopCatalog& shop = ShopCatalog::Shipped();
  struct Case {
    PopupType popup;
    const char* button;
    const ShopProduct& product;
  };
  const Case cases[] = {
      {PopupType::PopupGemStore, "bundle_trunk/buy", shop.bundles.at(2)},
      {PopupType::PopupGetMoreGems, "gems_2/buy", shop.gemPacks.at(1)},
      {PopupType::PopupStarterPack, "main/buy", shop.starterPack},
      {PopupType::PopupWeeklyPack, "main/buy", shop.weeklyPack},
      {PopupType::PopupMonthlyPack, "main/buy", shop.monthlyPack},
      {PopupType::PopupRemoveAds, "main/buy", shop.removeAds},
  };
  for (const Case& sale : cases) {
    SCOPED_TRACE(sale.product.ProductId);
    GameDriver game({.utc = kOfferDay});
    game.ReachHome(MakeRegular);
    // Comparing the whole record as text catches a cancelled purchase that changes a field the
    // later checks do not look at.
    const std::string before = Record().ToJson();
    PlayerData expected = PlayerData::FromJson(before);
    game.OpenPopup(sale.popup);
    game.Run(0.6);
    ASSERT_TRUE(game.TapNamed(sale.button) && game.CancelPurchase());
    EXPECT_EQ(Record().ToJson(), before);

    // Two taps on buy, Back over the sheet and two taps on confirm must add up to one purchase.
    // The sheet has to outlast the Back key, or the confirm taps would find nothing.
    DoubleTap(game, sale.button);
    game.PressKey(Key::Back);
    game.Run(0.5);
    DoubleTap(game, "store_sheet/main/confirm");
    game.Run(0.2);
    // The game is killed 0.2 seconds after the confirmation, so the reward must be stored by then
    // and cannot wait for an animation.
    game.Restart(Driver::Ending::Kill);
    expected.GiveReward(sale.product);
    EXPECT_EQ(std::tuple(Record().gemCount, Record().cointCount, Record().noAds),
              std::tuple(expected.gemCount, expected.cointCount, expected.noAds));
    EXPECT_EQ(Record().match3Data, expected.match3Data);
    EXPECT_DOUBLE_EQ(Record().tempData.spentIAP, sale.product.PriceUSD);
  }
}

TEST(Shops, GemsAreGrantedEvenIfTheLevelEndsWhileThePlayerPays) {
  LevelDriver game;
  game.Start(9);
  const Ref<Popup::PopupBase> shop = game.OpenPopup(PopupType::PopupGetMoreGems);
  ASSERT_TRUE(game.TapNamed("gems_2/buy"));
  LevelDriver::Game().ResultGameLose(GameFailResultReason::MissionFailed);
  game.Run(1);
  ASSERT_FALSE(shop);
  ASSERT_TRUE(game.ConfirmPurchase());
  // The count equals the pack alone, so this holds only while a level started this way begins with
  // no gems.
  EXPECT_EQ(Record().gemCount, ShopCatalog::Shipped().gemPacks.at(1).RewardItems.at(0).Amount);
}

// The store answers after the popup that asked has been closed. The gems are checked on the bar
// while the game still runs and in the record after a kill, and the offer must stay gone after the
// restart.
TEST(Shops, AnOfferThatTheStoreAnswersAfterItsPopupHasGoneIsGrantedAndTakenAwayWhole) {
  const ShopCatalog& shop = ShopCatalog::Shipped();
  constexpr int kBankGems = 430;
  struct Case {
    PopupType popup;
    const char* button;
    const ShopProduct* product;  ///< Or the piggy bank, which pays what it holds.
    bool (*onOffer)();
  };
  const Case cases[] = {
      {PopupType::PopupStarterPack, "main/buy", &shop.starterPack, StarterPackUtility::Available},
      {PopupType::PopupWeeklyPack, "main/buy", &shop.weeklyPack, WeeklyPackUtility::Available},
      {PopupType::PopupMonthlyPack, "main/buy", &shop.monthlyPack, MonthlyPackUtility::Available},
      {PopupType::PopupPiggyBank, "sale/buy", nullptr, PiggyBankUtility::CanSmash},
  };
  for (const Case& sale : cases) {
    SCOPED_TRACE(static_cast<int>(sale.popup));
    GameDriver game({.utc = kOfferDay});
    game.ReachHome([](PlayerData& record) {
      MakeRegular(record);
      record.piggyBankData.level = 3;
      PiggyBankUtility::OnStash(kBankGems);
    });
    PlayerData expected = PlayerData::FromJson(Record().ToJson());
    if (sale.product != nullptr) {
      expected.GiveReward(*sale.product);
    } else {
      expected.AddGem(kBankGems);
    }
    ASSERT_TRUE(sale.onOffer());
    game.OpenPopup(sale.popup);
    game.Run(0.6);
    ASSERT_TRUE(game.TapNamed(sale.button));
    Popup::PopupSystem::Instance().CloseAllPopupsImmediately();
    game.Run(0.2);
    ASSERT_TRUE(game.ConfirmPurchase());
    game.Run(1);
    // Read before the restart, since a bar built afresh would show the stored balance whatever the
    // old one had shown.
    EXPECT_EQ(Scenes::Find<CurrencyUIView>()->GemCount(), expected.gemCount);

    game.Restart(Driver::Ending::Kill);
    // No setup is passed this time, as it would change the stored record under test.
    game.ReachHome();
    EXPECT_EQ(Record().gemCount, expected.gemCount);
    EXPECT_EQ(Record().match3Data, expected.match3Data);
    EXPECT_FALSE(sale.onOffer());
    if (sale.product == nullptr)
      EXPECT_EQ(std::pair(Record().piggyBankData.level, Record().piggyBankData.gemCount), std::pair(4, 0));
  }
}

// The popups are opened directly and not by their home screen buttons, yet each button must
// vanish. The three purchases share one game, so the closing checks cover their sum.
TEST(Shops, ABoughtOfferLosesItsButtonWhoeverOpenedItAndTheBarCatchesUp) {
  GameDriver game({.utc = kOfferDay});
  game.ReachHome(MakeRegular);
  for (const auto& [popup, button] : {std::pair{PopupType::PopupStarterPack, "starter_pack"},
                                      {PopupType::PopupMonthlyPack, "monthly_pack"},
                                      {PopupType::PopupRemoveAds, "remove_ads"}}) {
    ASSERT_TRUE(IsShown(button));
    game.OpenPopup(popup);
    ASSERT_TRUE(game.TapNamed("main/buy") && game.ConfirmPurchase());
    game.Run(0.6);
    if (game.TopPopup()) TapOutside(game);
    game.Run(6);
    EXPECT_FALSE(IsShown(button)) << button;
  }
  EXPECT_FALSE(IsShown("reward"));
  EXPECT_EQ(Scenes::Find<CurrencyUIView>()->CoinCount(), Record().cointCount);
  EXPECT_EQ(Scenes::Find<CurrencyUIView>()->GemCount(), Record().gemCount);
  EXPECT_TRUE(IsShown("icon/unlimited"));
  EXPECT_EQ(game.EventCount("Feature_selected_IAPspend_5usd"), 1);
}

TEST(Shops, GemsAreTakenOnceOrElseMoreAreOffered) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) { record.stamina.Add(-2); });
  // Plays one round with the given gems: refill the lives, then buy boosters, each by a double
  // tap. The popup on top is noted after each step, because the next one would hide it.
  const auto tryBoth = [&](int gems) {
    Record().gemCount = gems;
    Popup::PopupSystem::Instance().ShowPopup(PopupType::PopupStaminaStore);
    game.Step(8);  // Still growing.
    DoubleTap(game, "refill");
    game.Run(0.3);
    const PopupType afterLives = game.TopPopupType();
    game.OpenPopup(PopupType::PopupPurchaseBooster)
        .As<PopupPurchaseBooster>()
        ->SetData(Match3::BoosterType::CandyPack, "", "", 100, 3, {});
    DoubleTap(game, "main/buy");
    return std::tuple(afterLives, game.TopPopupType(), Record().gemCount, Record().stamina.count,
                      Record().match3Data.GetIngameBoosterCount(Match3::BoosterType::CandyPack));
  };
  // 59 gems are one short of the refill's 60 and also short of the 100 for the boosters, so
  // nothing changes and both steps end at the gem shop.
  EXPECT_EQ(tryBoth(59), std::tuple(PopupType::PopupGetMoreGems, PopupType::PopupGetMoreGems, 59, 3, 2));
  // 330 - 60 - 100 = 170, while lives go from 3 to 5 and boosters from 2 to 5. If a second tap
  // counted too, the gems would be lower still.
  EXPECT_EQ(tryBoth(330), std::tuple(PopupType::None, PopupType::None, 170, 5, 5));
}

TEST(Shops, AnAdLifeIsPaidEvenIfThePlayerTapsAwayAtOnce) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) { record.stamina.Add(-5); });
  game.OpenPopup(PopupType::PopupStaminaStore);
  DoubleTap(game, "main/watch");
  ASSERT_TRUE(game.TapNamed("house_ad/poster/continue"));
  for (int i = 0; i < 4; ++i) TapOutside(game);
  game.Run(0.5);
  EXPECT_EQ(Record().stamina.count, 1);
  EXPECT_EQ(game.EventCount("rewarded_receive_life"), 1);
}

TEST(Shops, TheStoreSheetShowsWhatIsBought) {
  GameDriver game({.utc = kOfferDay});
  game.ReachHome();
  for (const auto& [popup, button, picture] : {std::tuple{PopupType::PopupGetMoreGems, "gems_2/buy", "icons/gems_2"},
                                               {PopupType::PopupRemoveAds, "main/buy", "icons/no_ads"}}) {
    game.OpenPopup(popup);
    ASSERT_TRUE(game.TapNamed(button));
    game.Run(0.3);
    EXPECT_EQ(Driver::FindNamed("store_sheet/main/product/picture").at(0)->Get<Image>()->sprite, Sprite(picture));
    ASSERT_TRUE(game.CancelPurchase());
    // Cancelling leaves the shop popup open. It is closed before the next round so that its
    // buttons cannot be the ones found by name.
    game.TopPopup()->CloseNow();
    game.Run(1);
  }
}

TEST(Shops, TheCatalogueNamesOnlyWhatExistsAndRefusesBadEntries) {
  GameDriver game;
  const ShopCatalog& shop = ShopCatalog::Shipped();
  for (const auto& shelf : {shop.bundles, shop.gemPacks, shop.piggyBanks, {shop.outOfMoves}}) {
    for (const ShopProduct& product : shelf) EXPECT_TRUE(CustomLocalization::Get(product.Name)) << product.Name;
  }
  std::string text = Resources::Text("data/shop.json").value();
  // This changes the first hammer in the file, and the error must name bundle_pouch, so the test
  // relies on that bundle being the first to hold one. Both words have six letters, which the
  // fixed length needs.
  text.replace(text.find("hammer"), 6, "mallet");
  EXPECT_THAT([&] { ShopCatalog::Parse(text); }, testing::ThrowsMessage<std::runtime_error>(
                                                     testing::AllOf(HasSubstr("bundle_pouch"), HasSubstr("mallet"))));
}

TEST(RewardPopup, LinesPrizesUpAndSendsTheLastBoosterFirst) {
  using enum RewardType;
  GameDriver game;
  game.ReachHome();
  for (const bool flying : {true, false}) {
    const Ref<PopupReward> popup = game.OpenPopup(PopupType::PopupReward).As<PopupReward>();
    popup->playCollectAnimation = flying;
    // Stamina amounts are seconds: 900 is labelled 15m, while 5400, an hour and a half, is
    // labelled 1h because only whole hours are shown.
    const PurchaseRewardItem prizes[] = {{CurrencyStaminaInf, 900},
                                         {CurrencyStaminaInf, 5400},
                                         {CurrencyGem, 50},
                                         {IngameBoosterHammer, 1},
                                         {StartBoosterBomb, 2}};
    std::vector<std::string> arrivals;
    for (const PurchaseRewardItem& prize : prizes) {
      const Ref<RewardItemController> item = popup->Add(prize.Type, prize.Amount);
      item->CompleteAction = {kNoOwner, [&arrivals, text = item->textMesh->GetText()] { arrivals.push_back(text); }};
    }
    popup->Align(2, 3);
    // Three currencies fill the upper row and two boosters the lower. Neighbours stand two units
    // apart about the middle, which puts the third of three at 2 and the first of two at -1.
    EXPECT_EQ(popup->items.currencyRewards[2]->entity.AnchoredPosition(), Vec2(2, 1.5) * RewardItemAligner::kUnit);
    EXPECT_EQ(popup->items.playRewards[0]->entity.AnchoredPosition(), Vec2(-1, -1.5) * RewardItemAligner::kUnit);
    CollectReward(game);
    EXPECT_THAT(arrivals, testing::UnorderedElementsAre("15m", "1h", "x50", "x1", "x2"));
    // Only flying prizes have an order to check: x2, the bomb added last, lands before x1, the
    // hammer.
    if (flying) EXPECT_LT(std::ranges::find(arrivals, "x2"), std::ranges::find(arrivals, "x1"));
  }
}

// The bar starts at 500. The second change begins 0.3 seconds into the first, which lasts a
// second, and both must count in full: 500 - 100 - 150 = 250.
TEST(CurrencyBar, CountsThatOverlapEndOnTheRightBalance) {
  GameDriver game;
  game.ReachHome();
  const Ref<CurrencyUIView> bar = Scenes::Find<CurrencyUIView>();
  bar->PlayChangeCoinAnim(1, -100);
  game.Run(0.3);
  bar->PlayChangeCoinAnim(0.5, -150);
  game.Run(1);
  EXPECT_EQ(TextAt("coins/face/pill/text"), "250");
  // 250 - 300 would be -50, but the bar stops at 0.
  bar->PlayChangeCoinAnim(0.5, -300);
  game.Run(1);
  EXPECT_EQ(bar->CoinCount(), 0);
}

TEST(CurrencyBar, WritesTheBalancesAnewInTheLanguageChosen) {
  GameDriver game;
  game.ReachHome([](PlayerData& record) { record.cointCount = 1685; });
  EXPECT_EQ(TextAt("coins/face/pill/text"), "1,685");
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("main/language") && game.WaitForPopup(PopupType::PopupLanguage));
  ASSERT_TRUE(game.TapNamed("german"));
  game.Run(1.5);
  EXPECT_EQ(TextAt("coins/face/pill/text"), "1.685");
}

TEST(Shops, AmountsOnTheCardsAreGroupedAsTheCurrencyBarGroupsThem) {
  struct Case {
    const char* language;
    PopupType popup;
    const char* card;
    const char* amount;
  };
  // Grouping goes by language: English takes a comma, German a point and French a no-break space,
  // while Spanish leaves a number of four digits unbroken.
  const Case cases[] = {
      {"English", PopupType::PopupGetMoreGems, "gems_5/amount", "1,600"},
      {"German", PopupType::PopupGetMoreGems, "gems_5/amount", "1.600"},
      {"Spanish", PopupType::PopupGetMoreGems, "gems_5/amount", "1600"},
      {"English", PopupType::PopupGemStore, "bundle_estate", "x35,000"},
      {"German", PopupType::PopupGemStore, "bundle_estate", "x35.000"},
      {"French", PopupType::PopupGemStore, "bundle_estate", "x35\u00a0000"},
      {"German", PopupType::PopupStarterPack, "main", "x3.000"},
      {"Spanish", PopupType::PopupStarterPack, "main", "x3000"},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(fmt::format("{} {}", shown.language, shown.card));
    GameDriver game({.language = shown.language, .utc = kOfferDay});
    game.ReachHome(MakeRegular);
    game.OpenPopup(shown.popup);
    game.Run(0.6);
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Driver::FindNamed(shown.card).at(0)->GetAllInChildren<Text>()) {
      texts.push_back(text->GetText());
    }
    EXPECT_THAT(texts, testing::Contains(shown.amount));
  }
}

TEST(FanPageButton, PaysOnceEvenIfTheGameIsKilledDuringTheAnimation) {
  GameDriver game;
  game.ReachHome();
  DoubleTap(game, "fan_page");
  game.Restart(Driver::Ending::Kill);
  game.ReachHome();
  ASSERT_TRUE(game.TapNamed("fan_page"));
  game.Run(2);
  // A fresh player has 500 coins, as the currency bar test shows, so this is one payment of 500
  // although the button was tapped both before and after the kill.
  EXPECT_EQ(Record().cointCount, 1000);
}

}  // namespace
