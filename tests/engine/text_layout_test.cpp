/*
 * Lays out short texts in boxes of chosen sizes and checks the resulting lines, font size,
 * colours, links and reported characters. Lines are rebuilt from the glyph positions, so the tests
 * see what would be drawn and not how the breaks were found.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
    // A glyph at a new height begins a new line. Spaces at a break stay on the line they end, and
    // a newline leaves no glyph.
    if (index == 0 || layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) lines.emplace_back();
    lines.back() += layout.glyphs[index].id.character;
  }
  return lines;
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
  struct Case {
    const char* text;
    double ems;
    std::vector<std::u32string> lines;
  };
  // Widths are in ems. In the sixth case four characters would fit, but the full stop may not
  // begin a line, so it takes the character before it down; in the seventh the opening bracket may
  // not end one.
  const std::vector<Case> cases{
      {"Match three gems", 7, {U"Match three ", U"gems"}},
      {"Go\nhome", 20, {U"Go", U"home"}},
      {"head-start", 4, {U"head-", U"start"}},
      {"Chào mừng !", 6, {U"Chào ", U"mừng !"}},
      {"宝石を集めよう", 4, {U"宝石を集", U"めよう"}},
      {"宝石を集。め", 4, {U"宝石を", U"集。め"}},
      {"宝石を「集め」", 4, {U"宝石を", U"「集め」"}},
      {"보석을 모으세요", 5, {U"보석을 ", U"모으세요"}},
  };
  for (const Case& each : cases) {
    // The smallest size equals the wanted one, so the text cannot shrink and has to break.
    const TextLayout layout = LayOutText(each.text, {.box = {each.ems * 10, 0}, .size = 10, .minSize = 10});
    EXPECT_THAT(LinesOf(layout), ElementsAreArray(each.lines)) << each.text;
    EXPECT_FALSE(layout.overflows) << each.text;
    EXPECT_TRUE(layout.missing.empty()) << each.text;
  }
}

TEST(TextLayout, ShrinksBeforeItBreaksAWordAndSaysWhenThatIsNotEnough) {
  const TextLayout shrunk = LayOutText("Einstellungen", {.box = {120, 100}, .size = 24, .minSize = 12});
  EXPECT_EQ(shrunk.lineCount, 1);
  // The lower bound shows that the text shrank only as far as the box required.
  EXPECT_THAT(shrunk.extent.x, testing::AllOf(testing::Gt(110), testing::Le(120)));
  EXPECT_FALSE(shrunk.overflows);

  for (const bool wrap : {true, false}) {
    const TextLayout squeezed = LayOutText("Einstellungen", {.box = {5, 100}, .size = 24, .minSize = 12, .wrap = wrap});
    // Even the smallest size is too wide here, so shrinking stops at 12 and the overflow is
    // reported, with wrapping or without.
    EXPECT_EQ(squeezed.size, 12);
    EXPECT_TRUE(squeezed.overflows);
  }
}

TEST(TextLayout, TagsColourAndLinkTheirRunsAndOtherBracketsAreText) {
  const TextLayout layout =
      LayOutText("a<color=#ff0000>b<link=\"terms\"><b>c</b></link></color> <3 <color=red>", {.alignment = {0, 0}});

  EXPECT_THAT(LinesOf(layout), ElementsAre(U"abc <3 <color=red>"));
  // Tags leave no glyphs, so index 2 is the c, which keeps the outer colour inside the link. The
  // unclosed tag at the end stays as text.
  EXPECT_EQ(layout.glyphs[2].run.rgba, 0xff0000ff);
  EXPECT_EQ(layout.glyphs[3].run.rgba, std::nullopt);
  EXPECT_EQ(layout.LinkAt(layout.glyphs[2].pen + 5.0), "terms");
  EXPECT_EQ(layout.LinkAt(layout.glyphs[1].pen + 5.0), std::nullopt);
}

TEST(TextLayout, ReportsCharactersThatNoFontHasAndSurvivesBrokenBytes) {
  EXPECT_EQ(LayOutText("Привет ก", {}).missing, U"ก");
  // The cut-off sequence E2 82 counts as one glyph and FF and F0 as one each, which with a and z
  // makes five.
  EXPECT_EQ(LayOutText("a\xE2\x82z\xFF\xF0", {}).glyphs.size(), 5U);
}

}  // namespace
}  // namespace engine
