/*
 * Builds characters and backdrops on a bare canvas, without the game around them, and checks what
 * they show. The character tests let time run and gather the names of the pictures that one part
 * of the face goes through: a single name means that it kept still.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/canvas.h"
#include "playtest/driver/driver.h"
#include "scenes/ui/kit.h"

namespace {

Entity& MakeCanvas() { return Entity::Create("canvas").Add<Canvas>(Entity::Create("camera").Add<Camera>()).entity; }

/// The pictures that a part of a figure shows during that much game time.
std::set<std::string> PicturesShown(Driver& driver, const Character& character, std::string_view part, double seconds) {
  const Ref<SpriteRenderer> renderer =
      character.entity.Find(fmt::format("figure/feet/hips/{}", part))->Get<SpriteRenderer>();
  std::set<std::string> names;
  // The condition collects the picture's name at each check and is true only for an empty name, so
  // with named pictures the run lasts the full time.
  driver.RunUntil([&] { return names.insert(renderer->sprite.Name()).first->empty(); }, seconds);
  return names;
}

TEST(UiKit, BothCharactersHaveAFaceForEveryExpression) {
  Driver driver;
  Entity& canvas = MakeCanvas();
  for (const ui::Person person : {ui::Person::Maya, ui::Person::Theo}) {
    Character& character = ui::AddCharacter(canvas, "character", {}, {.person = person});
    for (const std::string expression : {"happy", "surprised", "sad", "thinking", "neutral"}) {
      character.SetExpression(expression);
      EXPECT_TRUE(PicturesShown(driver, character, "head/mouth", 0.1).begin()->ends_with(expression));
    }
    // Counted with the neutral face, the last one set. Five seconds have to include a blink, which
    // adds the second picture.
    EXPECT_EQ(PicturesShown(driver, character, "head/eyes", 5).size(), 2U) << "it blinks";
  }
}

TEST(UiKit, ACharacterFallsSilentWhenItsTimeIsUpOrItIsHidden) {
  Driver driver;
  Character& maya = ui::AddCharacter(MakeCanvas(), "maya", {}, {});

  maya.TalkFor(1);
  // Watching for 1.1 seconds outlasts the second of talk, so the next count begins in silence.
  EXPECT_GT(PicturesShown(driver, maya, "head/mouth", 1.1).size(), 1U);
  EXPECT_EQ(PicturesShown(driver, maya, "head/mouth", 1).size(), 1U);

  // This talk has no end of its own. No frame passes between hiding and showing, so the hiding
  // itself has to stop it.
  maya.SetTalking(true);
  maya.entity.SetActive(false);
  maya.entity.SetActive(true);
  EXPECT_EQ(PicturesShown(driver, maya, "head/mouth", 1).size(), 1U);
}

TEST(UiKit, ABackdropCoversEveryShapeOfWindow) {
  for (const Vec2& screenSize : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2520, 1080}}) {
    Driver driver({.screenSize = screenSize});
    Entity& canvas = MakeCanvas();
    const Image& backdrop = ui::AddBackdrop(canvas, "backdrops/start");
    driver.Step();

    // A negative side would be a strip left bare. The smaller one must be zero, so the picture
    // covers the canvas and is no larger than needed: a spare of (20, 0) passes, (20, 5) does not.
    const Vec2 spare = backdrop.WorldBounds().Size() - canvas.WorldRect().Size();
    EXPECT_NEAR(std::min(spare.x, spare.y), 0, 1e-6) << screenSize.x;
  }
}

}  // namespace
