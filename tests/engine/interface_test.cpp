/*
 * Checks anchors, pointer input, paging, row layout and text entry by sending taps, drags and keys
 * to a small canvas. The fixture's buttons all add to one click counter, so a test can tell that a
 * gesture did not click by the count staying the same. Input takes effect as the driver steps.
 */
#include "engine/probe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_row.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/text_field.h"

namespace {

class InterfaceTest : public testing::Test {
 protected:
  Button& NewButton(Entity& parent, Placement placement) {
    auto& button = parent.AddChild("button", placement).Add<Button>();
    button.onClick.Add(kNoOwner, [this] { ++clicks; });
    return button;
  }

  Driver driver{{.screenSize = {960, 540}}};
  Camera& camera = Entity::Create("camera").Add<Camera>();
  Entity& canvas = Entity::Create("canvas").Add<Canvas>(camera).entity;
  const Vec2 middle{480, 270};
  int clicks = 0;
};

TEST_F(InterfaceTest, AnchorsFollowTheScreenFromNarrowToWide) {
  Entity& corner = canvas.AddChild("corner", {.at = {-30, 20}, .anchor = anchor::kBottomRight});
  Entity& sheet = canvas.AddChild("sheet").Stretch({10, 10});

  // The canvas is scaled by the smaller of 2520 / 960 and 1080 / 540, which is 2, and so becomes
  // 1260 units wide. The corner lands at 2520 - 60 and 40, and the sheet is 1260 - 20 wide.
  driver.GetEngine().Resize({2520, 1080});
  EXPECT_NEAR(glm::distance(Driver::ScreenPoint(corner), {2460, 40}), 0, 1e-6);
  EXPECT_NEAR(sheet.Size().x, 1240, 1e-6);

  driver.GetEngine().Resize({960, 720});
  EXPECT_NEAR(glm::distance(Driver::ScreenPoint(corner), {930, 20}), 0, 1e-6);
  EXPECT_NEAR(sheet.Size().y, 700, 1e-6);
}

TEST_F(InterfaceTest, OnlyAnUncoveredEnabledButtonReleasedOnItselfClicks) {
  Button& button = NewButton(canvas, {.size = {100, 50}});
  driver.Tap(middle);
  EXPECT_EQ(clicks, 1);

  // The button reaches only 50 units to the side, so this release is outside it. None of the three
  // gestures up to the next check may count.
  driver.Drag(middle, middle + Vec2{200, 0});
  button.SetInteractable(false);
  driver.Tap(middle);
  button.SetInteractable(true);
  Entity& cover = canvas.AddChild("cover").Stretch();
  cover.Add<Image>().takesPointer = true;
  driver.Tap(middle);
  EXPECT_EQ(clicks, 1);

  cover.Add<CanvasGroup>().blocksPointer = false;
  EXPECT_TRUE(driver.TapNamed("canvas/button"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, AFlickWithinOneFrameIsStillSeenAsPressTravelAndRelease) {
  using enum InputEvent::Kind;
  // Both events wait before a single step, yet press, travel and release must each get a step of
  // their own, or code that looks once per frame would miss the press.
  driver.GetEngine().Push({PointerDown, {1, 1}});
  driver.GetEngine().Push({PointerUp, {90, 1}});

  driver.Step();
  EXPECT_TRUE(Input::PointerWentDown() && Input::PointerPosition().x == 1);
  driver.Step();
  EXPECT_TRUE(Input::PointerHeld() && Input::PointerPosition().x == 90);
  driver.Step();
  EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(InterfaceTest, DraggingAPageTurnsItInsteadOfClickingIt) {
  Entity& view = canvas.AddChild("list");
  Entity& content = view.AddChild("content");
  for (int i = 0; i < 2; ++i) NewButton(content, {.size = {200, 200}});
  auto& list = view.Add<PagedList>(content, 300);
  driver.Step();

  for (int i = 0; i < 2; ++i) {
    // A drag of 80 ends within the button's half width of 100, so only the list's claim on the
    // drag prevents a click. The second drag finds no further page and must stay on the last.
    driver.Drag(middle, middle - Vec2{80, 0});
    driver.Run(1);
  }

  EXPECT_EQ(list.CurrentPage(), 1);
  EXPECT_EQ(content.Child(1).Position().x, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InterfaceTest, ARowClosesTheGapOfAHiddenChild) {
  Entity& row = canvas.AddChild("row").Add<LayoutRow>(10).entity;
  for (const double width : {20, 40, 60}) row.AddChild("item", {.size = {width, 10}});
  row.Child(1).SetActive(false);
  driver.Step();
  // The visible items and one gap take 20 + 10 + 60 = 90 units, from -45 to 45, so their centres
  // are at -35 and 15.
  EXPECT_EQ(row.Child(0).LocalPosition().x, -35);
  EXPECT_EQ(row.Child(2).LocalPosition().x, 15);
}

TEST_F(InterfaceTest, ATextFieldTypesOnlyWhileFocusedAndErasesWholeCharacters) {
  auto& label = canvas.AddChild("field", {.size = {200, 40}}).Add<Text>();
  label.takesPointer = true;
  auto& field = label.entity.Add<TextField>(label);

  driver.Type("no");
  driver.Tap(middle);
  driver.Type("12é");
  driver.PressKey(Key::Backspace);
  // A tap elsewhere takes the focus away, so the text typed next is ignored, just like the text
  // before the first tap. Backspace has removed both bytes of é, not one.
  driver.Tap({5, 5});
  driver.Type("no");

  EXPECT_EQ(field.text, "12");
}

}  // namespace
