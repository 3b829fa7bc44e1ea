/*
 * Opens small test popups through the real PopupSystem and closes them with real taps, checking
 * what happens to the popup below, the background and the sounds. The fixture swaps the system's
 * table of templates for its own, and Open and TapBeside let the game run for 0.3 after each act,
 * enough for a popup to finish opening or closing. A Ref that turns false shows that its popup is
 * gone.
 */
#include "core/popup/popup_system.h"

#include <gmock/gmock.h>

#include "core/popup/background_effects.h"
#include "core/popup/popup_lite_message.h"
#include "engine/audio/sounds.h"
#include "playtest/driver/game_driver.h"
#include "scenes/ui/kit.h"

using Popup::CurrentPopupBehaviour;
using testing::ElementsAre;

namespace {

constexpr PopupType kFirst = PopupType::PopupSetting;
constexpr PopupType kSecond = PopupType::PopupLanguage;
constexpr PopupType kSilent = PopupType::PopupReward;
constexpr Vec2 kBesideThePanel{20, 360};

class CountingPopup : public Popup::AnimatedPopup {
 public:
  void Show() override {
    ++shows;
    AnimatedPopup::Show();
  }

  int shows = 0;
};

void BuildPopup(Entity& root) {
  auto& popup = root.Add<CountingPopup>();
  ui::AddPopupFrame(root, {}).close->onClick.Add(popup, [&popup] { popup.CloseInternal(); });
}

class Popups : public testing::Test {
 protected:
  Popups() {
    game.PassConsent();
    // Only these three types have a template from here on, so that showing another one is a
    // failure.
    system.popupTable = {{kFirst, BuildPopup}, {kSecond, BuildPopup}, {kSilent, BuildPopup}};
    system.ClearPopupEvent.Add(kNoOwner, [this] { ++clears; });
  }

  Ref<CountingPopup> Open(PopupType type, CurrentPopupBehaviour behaviour = CurrentPopupBehaviour::Close,
                          double delay = 0) {
    const Ref<CountingPopup> popup = system.ShowPopup(type, behaviour, true, true, delay).As<CountingPopup>();
    game.Run(0.3);
    return popup;
  }

  void TapBeside() {
    game.Tap(kBesideThePanel);
    game.Run(0.3);
  }

  GameDriver game;
  Popup::PopupSystem& system = Popup::PopupSystem::Instance();
  int clears = 0;
};

TEST_F(Popups, OnlyATapBesideAnOpenedPopupClosesIt) {
  const Ref<Popup::PopupBase> popup = system.ShowPopup(kFirst);
  // The tap falls before any time has passed and is ignored; the run inside TapBeside then lets
  // the popup finish growing.
  TapBeside();  // It is still growing.
  game.Tap(Screen::Size() / 2.0);
  EXPECT_TRUE(system.IsShowingPopup());
  EXPECT_TRUE(system.bgEffect->IsActive());

  TapBeside();
  EXPECT_FALSE(popup);
  EXPECT_FALSE(system.bgEffect->IsActive());
  EXPECT_FALSE(system.backBlocker->entity.ActiveSelf());
  EXPECT_EQ(clears, 1);
}

TEST_F(Popups, TheOneBelowIsKeptHiddenOrClosed) {
  const Ref<CountingPopup> first = Open(kFirst);
  Open(kSecond, CurrentPopupBehaviour::KeepShowing);
  EXPECT_TRUE(first->entity.ActiveSelf());
  TapBeside();
  EXPECT_EQ(first->shows, 1);

  Open(kSecond, CurrentPopupBehaviour::HideTemporary);
  EXPECT_FALSE(first->entity.ActiveSelf());
  TapBeside();
  EXPECT_EQ(first->shows, 2);
  EXPECT_TRUE(Driver::ReachablePoint(*first->entity.Find("main/close")));

  Open(kSilent, CurrentPopupBehaviour::Close);
  EXPECT_FALSE(first);
  EXPECT_THAT(system.OpenTypes(), ElementsAre(kSilent));
  EXPECT_EQ(clears, 0);
  TapBeside();
  // The first popup and the two of the second type make the three opening sounds; showing the
  // first again adds none. The closing sounds come from the second type alone, as the first popup
  // was replaced and not closed by a tap.
  EXPECT_EQ(Sounds::PlayCount("PopupOpen"), 3);
  EXPECT_EQ(Sounds::PlayCount("PopupClose"), 2);
}

TEST_F(Popups, ADoubleTapOnCloseSparesTheOneBelow) {
  Open(kFirst);
  const Vec2 close = Driver::ScreenPoint(*Open(kSecond, CurrentPopupBehaviour::KeepShowing)->entity.Find("main/close"));
  game.Tap(close);
  // No time passes between the taps, so this one comes while the upper popup is still closing. It
  // must not reach the popup below.
  game.Tap(close);
  game.Run(0.3);
  EXPECT_THAT(system.OpenTypes(), ElementsAre(kFirst));
}

TEST_F(Popups, EachEntryHasItsOwnBlockerActionAndBackground) {
  Open(kFirst);
  system.ShowPopup(kSecond, CurrentPopupBehaviour::KeepShowing, false, false);
  game.Run(0.3);
  TapBeside();
  EXPECT_EQ(game.TopPopupType(), kSecond);
  EXPECT_FALSE(system.bgEffect->IsActive());

  // A tap beside this popup does nothing, so it has to be closed from code. The first one then
  // gets back its own background and its own tap.
  system.ClosePopup();
  game.Run(0.3);
  EXPECT_TRUE(system.bgEffect->IsActive());
  TapBeside();
  EXPECT_FALSE(system.IsShowingPopup());
}

TEST_F(Popups, ADelayedOneCountsAtOnceAndShowsOnceOrNever) {
  const Ref<CountingPopup> delayed = Open(kFirst, CurrentPopupBehaviour::Close, 1.5);
  EXPECT_TRUE(system.IsShowingPopup());
  Open(kSecond, CurrentPopupBehaviour::KeepShowing);
  // About 0.9 of the delay of 1.5 is over after this tap; the run of 1 that follows takes it past
  // the end.
  TapBeside();
  EXPECT_EQ(delayed->shows, 0);
  game.Run(1);
  EXPECT_EQ(delayed->shows, 1);

  const Ref<CountingPopup> dropped = Open(kSecond, CurrentPopupBehaviour::HideTemporary, 1.5);
  // The popup is dropped while still waiting, and the run of 2 goes beyond its delay to show that
  // it does not come up later.
  system.CloseAllPopupsImmediately();
  game.Run(2);
  EXPECT_FALSE(delayed || dropped || system.IsShowingPopup());
  EXPECT_EQ(clears, 0);
}

TEST_F(Popups, ATypeWithoutATemplateChangesNothing) {
  Open(kFirst);
  EXPECT_FALSE(system.ShowPopup(PopupType::PopupSpin));
  EXPECT_THAT(Failures::Take(), ElementsAre("PopupSpin has no template"));
  EXPECT_THAT(system.OpenTypes(), ElementsAre(kFirst));
}

TEST_F(Popups, ANewToastRestartsTheWait) {
  PopupUtility::ForceClosePopupLiteMessage();
  PopupUtility::OpenPopupLiteMesage("One");
  game.Run(2.3);
  PopupUtility::OpenPopupLiteMesage("Two");
  // By now 4.2 have passed since "One" but only 1.9 since "Two", which must still be fully
  // visible. At 2.6 it is gone, so the wait is counted from the latest toast.
  game.Run(1.9);
  EXPECT_EQ(game.ToastText(), "Two");
  EXPECT_EQ(PopupUtility::GetPopupLiteMessage()->canvasGroup->alpha, 1);
  game.Run(0.7);
  EXPECT_EQ(game.ToastText(), "");
}

}  // namespace
