/*
 * Checks the translated texts on the screen itself: that a switch of language reaches every text
 * found, that the fonts hold all characters, and that the story fits its boxes. The last two read
 * the keys out of the shipped table, so a new row is tested without a change here, provided its
 * key matches a pattern.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "engine/app/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "playtest/driver/level_driver.h"

namespace {

/// The keys of the shipped table that match a pattern.
std::vector<std::string> Keys(const std::string& pattern) {
  const std::string table = Resources::Text("language.xml").value();
  // The parentheses keep an alternation such as a|b together, and as they open first they are
  // group 1 whatever groups the pattern brings. The quotes make the pattern cover the whole key.
  const std::regex row("<row key=\"(" + pattern + ")\">");
  std::vector<std::string> keys;
  for (std::sregex_iterator match(table.begin(), table.end(), row), end; match != end; ++match) {
    keys.push_back((*match)[1]);
  }
  return keys;
}

// The assertions in here end only this function, so a caller that goes on after it would do so
// even when the switch failed.
void SwitchToUkrainianAndExpectNoEnglish(GameDriver& game) {
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("main/language") && game.WaitForPopup(PopupType::PopupLanguage));
  ASSERT_TRUE(game.TapNamed("ukrainian"));
  game.Run(1.5);
  // A lone x is the sign of a count.
  const std::regex latin("[A-Za-wyz]");
  for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
    EXPECT_FALSE(std::regex_search(text->GetText(), latin)) << text->entity.Path() << ": " << text->GetText();
  }
}

TEST(Languages, ASwitchAtHomeLeavesNoEnglishOnScreen) {
  DriverOptions lateInTheMonth;
  lateInTheMonth.utc += std::chrono::days(9);
  GameDriver game(lateInTheMonth);
  game.ReachHome([](PlayerData& record) { record.match3Data.level = 21; });
  SwitchToUkrainianAndExpectNoEnglish(game);
}

TEST(Languages, ASwitchInALevelLeavesNoEnglishOnScreen) {
  LevelDriver game;
  game.Start(9);
  SwitchToUkrainianAndExpectNoEnglish(game);
}

TEST(Languages, TheFontsHaveEveryCharacter) {
  GameDriver game;
  game.ReachHome();
  Text& label = Driver::FindNamed("hud").at(0)->AddChild("label").Add<Text>();
  // This pattern takes every key. The label keeps one font for all languages here, while the loop
  // after it sets the font of each language.
  for (const std::string& key : Keys("[^\"]+")) {
    for (const LanguageColumn& column : kLanguageColumns) {
      label.SetText(CustomLocalization::Get(key, column.language).value());
      EXPECT_EQ(label.MissingGlyphCount(), 0) << column.name << " " << key;
    }
  }
  for (const LanguageColumn& column : kLanguageColumns) {
    label.font = CustomLocalization::GetFont(column.language);
    // Seven digits are enough for two separators between groups, as in 1 234 567.
    label.SetText(Utils::GetCurrencyNumberString(1234567, column.language));
    EXPECT_EQ(label.MissingGlyphCount(), 0) << column.name << " groups digits with a character that its font lacks";
  }
}

// The pictures of `playtest shots` show only a few of the many texts that share these boxes.
TEST(Languages, TheStoryFitsItsBoxes) {
  const std::string room = "(?:living_room|kitchen|bedroom|bathroom|study|terrace)_";
  const std::string speech = "\\w*(?:line|start|complete)_\\d";
  // The three patterns divide the rooms' keys. A key such as kitchen_start_1 is speech and not a
  // name, because [a-z_] takes no digit, and the lookahead keeps the descriptions out of the
  // names.
  const std::pair<std::string, std::string> boxes[] = {
      {"dialogue/text_box/line", room + speech + "|room_remark_\\d+"},
      {"price_bubble/name", room + "(?!description)[a-z_]+"},
      {"room_page/description", room + "description"},
  };
  GameDriver game;
  game.ReachHome();
  const Entity& canvas = *Driver::FindNamed("interface/canvas").at(0);
  for (const auto& [path, pattern] : boxes) {
    Text& label = *canvas.Find(path)->Get<Text>();
    const std::vector<std::string> keys = Keys(pattern);
    // Without this a pattern that matches no key would skip the loop and pass unnoticed.
    ASSERT_FALSE(keys.empty()) << pattern;
    for (const std::string& key : keys) {
      for (const LanguageColumn& column : kLanguageColumns) {
        label.SetText(CustomLocalization::Get(key, column.language).value());
        // Staying inside the box is not enough: a text that had to shrink below 15 to do so fails
        // too.
        EXPECT_TRUE(!label.Overflows() && label.FittedSize() >= 15) << column.name << " " << key;
      }
    }
  }
}

}  // namespace
