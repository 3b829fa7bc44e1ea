#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "playtest/driver/game_driver.h"

namespace {

constexpr Vec2 kWindow{640, 360};

/// The game drawn at every step, each frame that is drawn only where it changed being compared with the same frame
/// drawn whole.
class Redrawing : public testing::Test {
 protected:
  Redrawing() {
    game.runFrame = [this](Engine& engine) {
      engine.Step();
      Draw();
    };
  }

  void Draw(bool whole = false) {
    const FrameStatistics frame = game.GetDisplay().DrawFrame(whole);
    EXPECT_EQ(frame.stalePixels, 0) << "at frame " << game.Frames() << " after " << moment;
    inPart += frame.whole ? 0 : 1;
    unchanged += frame.drawnPixels == 0 ? 1 : 0;
  }

  GameDriver game{{.screenSize = kWindow, .draw = true, .redraw = engine::Redraw::Checked}};
  std::string moment = "the start";
  int inPart = 0;
  int unchanged = 0;
};

TEST_F(Redrawing, NoFrameLeavesAStalePartAsPopupsCloseScenesChangeAndTheWindowChanges) {
  moment = "the consent form closed";
  game.PassConsent();
  game.Run(2);

  moment = "the start screen gave way to the home";
  game.ReachHome();
  game.Run(2);

  moment = "the settings closed";
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("main/close"));
  game.Run(2);

  // As the main loop does when the window takes another shape: bars at the sides, then none again.
  moment = "the window grew wider";
  Graphics::Current()->SetScreen({60, 0}, {520, 360}, {640, 360});
  game.GetEngine().Resize({520, 360});
  game.Run(1);
  moment = "the window took its first shape again";
  Graphics::Current()->SetScreen({0, 0}, {640, 360}, {640, 360});
  game.GetEngine().Resize(kWindow);
  game.Run(1);

  // Without the focus the game stands still; the frame that follows its return is drawn whole.
  moment = "the focus came back";
  game.GetEngine().SetPaused(true);
  game.Run(0.5);
  game.GetEngine().SetPaused(false);
  Draw(true);
  game.Run(1);

  EXPECT_GT(inPart, 200);
  EXPECT_GT(unchanged, 0);
}

}  // namespace
