/*
 * Plays the dialogue, the first-visit tutorial and the room celebration of the home scene through
 * a simulated player, and checks what is on screen, in the saved record and in the counted events.
 * Dialogues hands lines straight to the dialogue controller, while Tutorials starts from a new
 * player's record and follows the hints in order. Celebration builds on Tutorials with a room that
 * lacks one purchase. Time moves only when a test runs the game, so each wait is part of the
 * scenario, and restarts show which progress was stored.
 */
#include "decor/dialogue/dialogue_controller.h"
#include "decor/dialogue/dialogue_view.h"
#include "decor/game_decor_controller.h"
#include "decor/home_fixture.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "play/tutorial/tutorial_manager.h"
#include "scenes/ui/pictures.h"

using testing::Each;
using testing::Field;
using testing::HasSubstr;

namespace {

class Dialogues : public Home {
 protected:
  // The counter is attached before the lines are shown, so that an ending in the very first steps
  // is counted too. The controller can only be looked up after the arrival, since it belongs to
  // the scene.
  void Begin(const std::vector<Dialogue>& lines) {
    Arrive(0);
    controller = Scenes::Find<Decor::DialogueController>();
    controller->FinishEvent.Add(kNoOwner, [this] { ++endings; });
    controller->ShowDialogues(lines, 0.5);
  }
  void Tap() { game.Tap({640, 400}); }
  // While a line is being typed, visibleCharacters is the number shown so far; -1 stands for the
  // whole line.
  const Text& Line() const { return *controller->view->dialogText; }

  Ref<Decor::DialogueController> controller;
  int endings = 0;
};

TEST_F(Dialogues, OneTapCompletesALineAndTheNextGoesOn) {
  Begin({{"living_room_start_1"}, {"no_such_line", DialogueSide::Right}});
  Tap();
  game.Run(0.7);
  Tap();  // The bars are still sliding in.
  game.Run(1);
  EXPECT_THAT(Line().GetText(), HasSubstr("Gemstead"));
  EXPECT_GT(Line().visibleCharacters, 0);
  EXPECT_FALSE(HomePlayer::IsHudShown());

  Tap();
  // Were this tap accepted, the second line would already be on, and the text checked below would
  // no longer be the first one's.
  Tap();  // Too soon after the first.
  EXPECT_EQ(Line().visibleCharacters, -1);
  EXPECT_THAT(Line().GetText(), HasSubstr("Gemstead"));

  game.Run(0.25);
  Tap();
  game.Run(1);
  // A key without a text shows as "_" and does not stop the sequence. As the line asks for the
  // right side, theo has taken maya's place.
  EXPECT_EQ(Line().GetText(), "_");
  EXPECT_TRUE(Driver::FindNamed("dialogue/maya").empty());
  EXPECT_FALSE(Driver::FindNamed("dialogue/theo").empty());

  Tap();
  game.Run(0.6);
  EXPECT_EQ(endings, 1);
  EXPECT_TRUE(HomePlayer::IsHudShown());
  EXPECT_EQ(game.EventCount("living_room_start_1"), 1);
}

TEST_F(Dialogues, TypingGoesByWholeCharactersAndTagsTakeNoStep) {
  Begin({{"living_room_start_1"}});
  game.Run(2);
  // The second "<" opens the colour tag, while the first is plain text and has to be typed like
  // any letter.
  controller->view->ShowDialogue("é<<color=#FF0000>宝</color>", DialogueSide::Left, false);
  int most = 0;
  // The largest count is noted on each check, because the value falls to -1 as soon as the line is
  // complete.
  game.RunUntil([&] {
    most = std::max(most, Line().visibleCharacters);
    return Line().visibleCharacters < 0;
  });
  // The three are é, the lone "<" and 宝. Counting bytes would give 2 + 1 + 3 = 6, and counting the
  // tags would give more still.
  EXPECT_EQ(most, 3);
}

TEST_F(Dialogues, SkippingEndsTheSequenceOnceHoweverOftenItIsTapped) {
  Begin({{"living_room_start_1"}, {"living_room_start_2"}});
  ASSERT_TRUE(player.SkipDialogue());
  EXPECT_EQ(endings, 1);
  // A line that is skipped before its turn leaves no event, unlike one that was shown.
  EXPECT_EQ(game.EventCount("living_room_start_2"), 0);
}

class Tutorials : public Home {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after it
  // still run and may fail as a consequence.
  void FollowHints(int count) {
    for (int hint = 0; hint < count; ++hint) ASSERT_TRUE(player.FollowHint()) << "hint " << hint;
  }
  void ExpectTutorialGone() {
    game.Run(0.5);
    EXPECT_FALSE(HomePlayer::IsTutorialShown());
    EXPECT_FALSE(TutorialManager::Instance().CurrentTask());
  }
  /// The new player leaves the game and comes home again, as one who has played no level yet.
  void ComeBackToTheFirstVisit(Driver::Ending ending) {
    game.Restart(ending);
    game.ReachHomeForTheFirstTime();
  }
};

TEST_F(Tutorials, TheFirstVisitLeadsFromTheWallToTheFirstLevel) {
  game.ReachHomeForTheFirstTime();
  ASSERT_TRUE(player.ReadDialogue() && player.WaitForHint());
  // While the hint is up, the play button cannot be reached by a tap, so the player cannot leave
  // the guided path.
  EXPECT_FALSE(game.TapNamed("hud/play", 1));
  FollowHints(1);
  // A popup that comes between two hints must not lose the tutorial's place: the three hints left
  // are followed as if nothing had happened.
  InterruptWithPopup();
  FollowHints(3);
  EXPECT_EQ(Coins(), 100);
  // FieldsAre unpacks the item by structured binding, so a field added to the item's type has to
  // be added here as well.
  EXPECT_THAT(StoredItems(), testing::ElementsAre(testing::FieldsAre("tuong", 1, 0b111)));

  ASSERT_TRUE(player.ReadDialogue());
  FollowHints(2);
  EXPECT_EQ(GameDriver::TopPopupType(), PopupType::PopupGameStart);
  ExpectTutorialGone();
}

// A new player who leaves before the story and the tutorial of the first visit are over meets them again, from the
// step that is still to come, and only the visit that reaches the first level is the last.
TEST_F(Tutorials, TheFirstVisitComesBackUntilItHasLedToTheFirstLevel) {
  const auto talks = [this] { return game.RunUntil(HomePlayer::IsTalking, 5); };

  game.ReachHomeForTheFirstTime();
  ASSERT_TRUE(talks());
  // Quit and Kill take turns in this test, so progress must not depend on an orderly exit.
  ComeBackToTheFirstVisit(Driver::Ending::Quit);
  ASSERT_TRUE(talks());
  ASSERT_TRUE(player.ReadDialogue() && player.WaitForHint());
  ComeBackToTheFirstVisit(Driver::Ending::Kill);
  ASSERT_TRUE(talks());

  ASSERT_TRUE(player.ReadDialogue());
  FollowHints(4);
  ASSERT_TRUE(talks());  // What Maya says of the new wall.
  ComeBackToTheFirstVisit(Driver::Ending::Quit);
  // The wall is stored by now, so only the last two hints remain and no purchase is repeated.
  EXPECT_THAT(StoredItems(), testing::ElementsAre(Field(&Decor::UnlockedDesignItemData::id, "tuong")));
  FollowHints(2);
  EXPECT_EQ(GameDriver::TopPopupType(), PopupType::PopupGameStart);

  ComeBackToTheFirstVisit(Driver::Ending::Kill);
  // Nothing can be waited for when nothing should happen, so the game simply runs for a while
  // before the checks.
  game.Run(4);
  EXPECT_FALSE(HomePlayer::IsTalking());
  ExpectTutorialGone();
}

// The wall was paid for but its look not chosen: the visit leads through the picker this time, and it is still not
// over until it has led to the first level.
TEST_F(Tutorials, AVisitLeftInThePickerLeadsThroughItNextTime) {
  game.ReachHomeForTheFirstTime();
  ASSERT_TRUE(player.SkipDialogue());
  FollowHints(2);
  // Stops at the moment between paying and choosing, when the item is listed as paid. Leaving any
  // earlier would test an ordinary restart instead.
  ASSERT_TRUE(game.RunUntil(
      [] { return !GameDriver::Record().homeDesignData.GetUnlockedRoomData(1)->paidItemData.empty(); }, 5));
  ComeBackToTheFirstVisit(Driver::Ending::Quit);

  ASSERT_TRUE(player.ReadDialogue() && player.WaitForHint());
  EXPECT_THAT(Driver::FindNamed("room_tutorial/guide/bubble/text").at(0)->Get<Text>()->GetText(), HasSubstr("brush"))
      << "the pin shows the brush";
  // Three hints are enough here, against four from the start. The coins end at the same 100 as in
  // an unbroken visit, so the wall is not charged twice.
  FollowHints(3);
  EXPECT_EQ(Coins(), 100);
  EXPECT_THAT(StoredItems(), testing::ElementsAre(testing::FieldsAre("tuong", 1, 0b111)));
  ASSERT_TRUE(game.RunUntil(HomePlayer::IsTalking, 5));
  ComeBackToTheFirstVisit(Driver::Ending::Quit);
  FollowHints(2);
  EXPECT_EQ(GameDriver::TopPopupType(), PopupType::PopupGameStart);
}

TEST_F(Tutorials, OneThatCannotBeFinishedLetsGoOfTheScene) {
  // Without coins the second hint cannot end in a purchase. The player is sent to play a level
  // instead, and the tutorial has to go, or it would hold on to a step that cannot be done.
  game.ReachHomeForTheFirstTime([](PlayerData& record) { record.cointCount = 0; });
  ASSERT_TRUE(player.SkipDialogue());
  FollowHints(2);
  EXPECT_EQ(GameDriver::TopPopupType(), PopupType::PopupRequirePlayMatch3);
  ExpectTutorialGone();
}

// The visit is not over, so it begins again, with the story: the hint that was showing does not come along.
TEST_F(Tutorials, OneThatIsLeftDoesNotFollowIntoTheNextScene) {
  game.ReachHomeForTheFirstTime();
  ASSERT_TRUE(player.SkipDialogue() && player.WaitForHint());
  LoadSceneUtility::ReloadCurrentScene();
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
  game.Run(0.5);
  EXPECT_FALSE(HomePlayer::IsTutorialShown());
  EXPECT_TRUE(game.RunUntil(HomePlayer::IsTalking, 5));
}

class Celebration : public Tutorials {
 protected:
  /// Buys the last item of a living room that is all in its second variants.
  void SetUp() override {
    game.ReachHome([](PlayerData& record) {
      // Variants count from 0, so the second one is 1. One item is left out for the purchase
      // below, which completes the room and sets off the celebration.
      HomePlayer::Furnish(record, 1, HomePlayer::ItemCountOf(1) - 1, 1);
      record.cointCount = 1000;
    });
    Data("cat_bed").UnlockVariant(1);
    ASSERT_TRUE(player.Buy("cat_bed", 1));
    ASSERT_TRUE(IsCelebrating());
  }
  // Looks the controller up on every call, because a reload replaces it. The home scene must be
  // loaded, as the result is used unchecked.
  static bool IsCelebrating() { return Scenes::Find<Decor::GameDecorController>()->IsCelebrating(); }
};

TEST_F(Celebration, ShowsTheRoomBeforeAndAfterAndLeadsToTheNextRoom) {
  InterruptWithPopup();
  EXPECT_FALSE(HomePlayer::IsHudShown());
  // An index of -1 is the bare room shown as "before"; the choice has to be back at 1 once the
  // celebration ends.
  ASSERT_TRUE(game.RunUntil([] { return Data("sofa").variantIndex == -1; }, 7));
  ASSERT_TRUE(game.RunUntil([] { return !IsCelebrating(); }, 13));
  EXPECT_EQ(Data("sofa").variantIndex, 1);
  EXPECT_EQ(game.EventCount("Feature_selected_unlockroom1"), 1);

  FollowHints(3);
  ASSERT_TRUE(game.WaitForScene(LoadSceneUtility::HomeDesignSceneName));
  EXPECT_EQ(GameDriver::Record().homeDesignData.currentRoomId, 2);
  EXPECT_TRUE(HomePlayer::IsHudShown());
}

// The guide's bubble, the hole and the hand leave the room page's title and description to be read.
TEST_F(Celebration, TheWayToTheNextRoomHidesNoneOfTheRoomPage) {
  ASSERT_TRUE(game.RunUntil([] { return !IsCelebrating(); }, 20));
  const auto rect = [](std::string_view name) { return Driver::FindNamed(name).at(0)->WorldRect(); };
  // Two rectangles are apart when one ends before the other begins on either axis. The comparison
  // is strict, so rectangles that merely touch count as overlapping.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
  };
  ASSERT_TRUE(player.FollowHint());
  ASSERT_TRUE(player.WaitForHint());
  EXPECT_TRUE(apart(rect("room_tutorial/guide/bubble"), rect("room_page/heading/ribbon")));
  EXPECT_EQ(Driver::FindNamed("room_tutorial/hole").at(0)->Get<SpriteMask>()->sprite.Name(), ui::kRoundHolePicture)
      << "a round picture has a round hole";
  ASSERT_TRUE(player.FollowHint());
  ASSERT_TRUE(player.WaitForHint());
  const Entity& description = *Driver::FindNamed("room_page/description").at(0);
  // The words are measured by their content, scaled to world units and centred in the box, since
  // the box itself may be larger than what has to stay readable.
  const Vec2 text = description.Get<Text>()->ContentSize() * description.WorldScale();
  const Rect words = Rect::Around(description.WorldRect().Centre(), text);
  const Rect glove = Driver::FindNamed("room_tutorial/hand/glove").at(0)->Get<SpriteRenderer>()->WorldBounds();
  EXPECT_TRUE(apart(glove, words));
  EXPECT_TRUE(apart(rect("room_tutorial/guide/bubble"), words));
}

TEST_F(Celebration, QuittingWhileTheRoomIsBareKeepsEveryChoice) {
  // Leaves the game while the sofa shows -1. That value belongs to the show alone: the stored
  // items must all still say 1, and the next room must already be unlocked.
  ASSERT_TRUE(game.RunUntil([] { return Data("sofa").variantIndex == -1; }));
  ComeBack(Driver::Ending::Quit);
  EXPECT_EQ(std::ssize(StoredItems()), HomePlayer::ItemCountOf(1));
  EXPECT_THAT(StoredItems(), Each(Field(&Decor::UnlockedDesignItemData::variantIndex, 1)));
  EXPECT_NE(GameDriver::Record().homeDesignData.GetUnlockedRoomData(2), nullptr);
}

}  // namespace
