/*
 * Plays single moves on small drawn boards and compares the board that comes to rest with a second
 * drawing. The table of shapes covers plain matches and the specials they leave, while the two
 * longer tests follow a cascade and a locked gem. In the drawings the last line is row 0, a -
 * stays as it is and a _ is a place left empty.
 */
#include <gmock/gmock.h>

#include "core/analytics/app_event_manager.h"
#include "core/audio/sound_sfx.h"
#include "playtest/driver/level_driver.h"

namespace {

struct Shape {
  const char* name;
  const char* before;
  // In the first shape {1, 1} is the upper r and {1, 0} the g beneath it. Their swap makes the
  // lower row r r r, which clears, and b and g then fall into columns 0 and 1.
  BoardPosition from;
  BoardPosition to;
  const char* after;
};

const Shape kShapes[] = {
    {"three clear", "b r -\n r g r", {1, 1}, {1, 0}, "_ _ -\n b g _"},
    {"a row of four makes a column bomb where the piece lands",
     "- - r+! -\n r r g r",
     {2, 1},
     {2, 0},
     "- - g -\n _ _ r| _"},
    {"a column of four makes a row bomb", "r -\n r -\n g r\n r -", {1, 1}, {0, 1}, "_ -\n _ -\n _ g\n r- -"},
    {"a bend makes an area bomb", "- r - -\n - r - -\n r g r r", {0, 0}, {1, 0}, "- _ - -\n - _ - -\n g r* _ _"},
    {"five make a rainbow", "- - r+! - -\n r r g r r", {2, 1}, {2, 0}, "- - g - -\n _ _ @ _ _"},
    {"a T with a bar of five makes a rainbow",
     "- - r - -\n r r g r r\n - - r - -\n - - r - -",
     {2, 3},
     {2, 2},
     "- - _ - -\n _ _ _ _ _\n - - g - -\n - - @ - -"},
    {"a square is no match", "r r -\n r g r", {2, 0}, {1, 0}, "r r -\n r g r"},
    {"a line bomb goes off with its match", "r- r g r b y", {3, 0}, {2, 0}, "_ _ _ _ _ _"},
};

TEST(Matching, EachShapeLeavesItsSpecial) {
  LevelDriver level;
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    level.Start({.board = shape.before});
    level.Play(shape.from, shape.to);
    EXPECT_EQ(ReadBoard(), Drawn(shape.after));
  }
}

TEST(Matching, ACascadeClimbsTheComboAndPutsItsBombSecondFromTheLeft) {
  // The r from column 5 completes r r r in columns 2 to 4. As these clear, the two b above drop
  // beside the b b at the left, and this second match of four raises the combo to 2.
  LevelDriver level({.board = R"(- - b b - -
                                 b b r r g r)"});
  level.Play({5, 0}, {4, 0});

  EXPECT_EQ(ReadBoard(), Drawn(R"(- -  _ _ - -
                                  _ b| _ _ _ g)"));
  EXPECT_EQ(level.Game().ComboCount, 2);
  EXPECT_EQ(Sounds::PlayCount(SoundSFX::Clips().at(SFXIndex::Combo_2)), 1);
  EXPECT_EQ(level.Game().MoveCount(), 19);
  EXPECT_EQ(AppEventManager::m_TempBox.howManyMakeBlock4x1, 0) << "only the player's own specials are counted";
}

TEST(Matching, ALockTakesTheHitAndKeepsItsGemOutOfTheNewSpecial) {
  // The swap lines up four r in the lower row. The r+L loses only its lock and remains as a plain
  // r, and the bomb still forms at {2, 0}.
  LevelDriver level({.board = "- - r+! -\n r+L r g r"});
  level.Play({2, 1}, {2, 0});
  level.Run(1);
  EXPECT_EQ(ReadBoard(), Drawn("- - g -\n r _ r| _"));
}

}  // namespace
