/*
 * Follows a page from the button that asks for it to the address handed to the browser.
 * ServiceUtility::PageAddress turns a setting into an address, the platform's OpenUrl decides
 * whether that address may be opened, and Browser::Current().opened lists what got through. The
 * tests go through the game's own buttons first, then try the two steps alone with tables of good
 * and bad input. FileAddress and PathOfFileAddress, on which the other checks lean, are tested
 * last as a pair.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/popup/popup_lite_message.h"
#include "core/text/custom_localization.h"
#include "core/text/language_type.h"
#include "core/util/service_utility.h"
#include "core/util/utils.h"
#include "engine/app/files.h"
#include "playtest/driver/game_driver.h"
#include "services/local/browser.h"
#include "services/services.h"

namespace {

namespace fs = std::filesystem;
using services::local::Browser;

fs::path ShippedPage(const std::string& language, const std::string& name) {
  return fs::absolute(Resources::Folder() / "pages" / language / (name + ".html"));
}

/// Whether the last address opened is that of the page, and the page is there.
bool LastOpenedIs(const std::string& language, const std::string& name) {
  if (Browser::Current().opened.empty()) return false;
  const std::optional<fs::path> path = PathOfFileAddress(Browser::Current().opened.back());
  // The comparison is between files and not between spellings, so an address written in another
  // way still counts. An address that leads to no regular file gives false before that.
  return path && fs::is_regular_file(*path) && fs::equivalent(*path, ShippedPage(language, name));
}

TEST(Pages, EveryButtonOpensItsShippedPageInTheCurrentLanguage) {
  GameDriver game({.language = "German"});
  game.PassConsent();
  ASSERT_TRUE(game.TapNamed("help"));
  game.Run(0.2);
  EXPECT_TRUE(LastOpenedIs("german", "help"));

  ASSERT_TRUE(game.TapNamed("terms"));
  game.Run(1);
  const Vec2 links = Driver::ScreenPoint(*Driver::FindNamed("terms_window/main/links").at(0));
  for (const auto& [offset, page] : {std::pair{-100.0, "terms"}, {100.0, "privacy"}}) {
    game.Tap(links + Vec2(offset, 0));
    game.Run(0.2);
    EXPECT_TRUE(LastOpenedIs("german", page)) << page;
  }
  ASSERT_TRUE(game.TapNamed("terms_window/main/accept"));

  game.ReachHome();
  for (const char* page : {"contact", "about"}) {
    game.OpenPopup(PopupType::PopupSetting);
    ASSERT_TRUE(game.TapNamed(fmt::format("PopupSetting/main/{}", page)));
    game.Run(0.2);
    EXPECT_TRUE(LastOpenedIs("german", page)) << page;
  }
  // Help, terms, privacy, contact and about: one address for each tap and none opened twice.
  EXPECT_EQ(Browser::Current().opened.size(), 5);
  EXPECT_EQ(game.ToastText(), "");
}

TEST(Pages, AfterItsGiftTheHeartOpensTheContactPage) {
  GameDriver game({.language = "French"});
  game.ReachHome();
  ASSERT_TRUE(game.TapNamed("fan_page"));
  game.Run(1.5);
  EXPECT_TRUE(Browser::Current().opened.empty()) << "the first tap only gives the coins";
  ASSERT_TRUE(game.TapNamed("fan_page"));
  game.Run(0.2);
  EXPECT_TRUE(LastOpenedIs("french", "contact"));
  EXPECT_EQ(game.ToastText(), "");
}

// Each language the game speaks has a contact page of its own, rather than falling back to the English one.
TEST(Pages, TheContactPageSaysWhereProgressIsKeptWhateverTheFolder) {
  GameDriver game;
  for (const LanguageColumn& language : kLanguageColumns) {
    // The folder is the language's name in lower case, so a new entry in kLanguageColumns needs a
    // folder of that name with a contact page in it, or this test stops here.
    const fs::path path = ShippedPage(Utils::LowerCase(language.name), "contact");
    std::ifstream file(path);
    ASSERT_TRUE(file) << path;
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    for (const char* place :
         {"~/.local/share/gemstead/playerdata.txt", "$XDG_DATA_HOME/gemstead/playerdata.txt", "--data-dir"}) {
      EXPECT_THAT(page, testing::HasSubstr(place)) << path;
    }
  }
}

TEST(Pages, WithoutABrowserThePlayerIsToldAndTheGameGoesOn) {
  GameDriver game;
  game.PassConsent();
  game.Faults().noBrowser = true;
  const LogCapture log;
  ASSERT_TRUE(game.TapNamed("help"));
  game.Run(0.2);
  EXPECT_EQ(game.ToastText(), CustomLocalization::TextOf("page_not_opened"));
  EXPECT_TRUE(log.Contains("xdg-open"));
  EXPECT_TRUE(Browser::Current().opened.empty());
  // The start screen must still take a tap after the failure, so the toast may not block it.
  EXPECT_TRUE(game.TapNamed("pulse/play"));
}

TEST(Pages, ThePageThatCannotBeOpenedIsToldOverThePopupThatAskedForIt) {
  GameDriver game;
  game.Faults().noBrowser = true;
  const auto expectToldOver = [&](const char* popup) {
    EXPECT_EQ(game.ToastText(), CustomLocalization::TextOf("page_not_opened")) << popup;
    const Entity& toast = PopupUtility::GetPopupLiteMessage()->entity;
    EXPECT_TRUE(Driver::DrawnOver(toast, *Driver::FindNamed(popup).at(0))) << "the toast is hidden by " << popup;
  };

  ASSERT_TRUE(game.RunUntil([] { return !Driver::FindNamed("consent_form/main/links").empty(); }));
  game.Run(1);
  game.Tap(Driver::ScreenPoint(*Driver::FindNamed("consent_form/main/links").at(0)) + Vec2(100, 0));
  game.Run(0.5);
  expectToldOver("consent_form");
  game.PassConsent();
  // Both failures show the same text. Without closing the first toast, the second check could be
  // met by what is left of the first.
  PopupUtility::ForceClosePopupLiteMessage();

  game.ReachHome();
  game.OpenPopup(PopupType::PopupSetting);
  ASSERT_TRUE(game.TapNamed("PopupSetting/main/contact"));
  game.Run(0.5);
  expectToldOver("PopupSetting");
}

TEST(Pages, ASettingNamesAShippedPageOrAnHttpsAddressAndNothingElse) {
  GameDriver game;
  const std::string help = FileAddress(ShippedPage("english", "help"));
  // An https address comes back unchanged, and a bare name becomes the file address of a page that
  // exists. "help.html" fails because the extension is added to the name, and a name with a slash
  // is refused even where it would lead to a real page, as "english/help" would.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"https://gemstead.example/help", "https://gemstead.example/help"},
      {"help", help},
      {"nowhere", std::nullopt},
      {"help.html", std::nullopt},
      {"../settings", std::nullopt},
      {"english/help", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"http://gemstead.example", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [setting, address] : cases) {
    EXPECT_EQ(ServiceUtility::PageAddress(setting, LanguageType::ENGLISH), address) << setting;
  }
  EXPECT_EQ(ServiceUtility::PageAddress("about", LanguageType::KOREAN), FileAddress(ShippedPage("korean", "about")));
  // A language that is not known gets the English page.
  EXPECT_EQ(ServiceUtility::PageAddress("help", LanguageType::UNKNOWN), help);
}

TEST(Pages, ThePlatformOpensOnlyHttpsAndTheShippedPages) {
  GameDriver game;
  const std::string pages = FileAddress(fs::absolute(Resources::Folder() / "pages"));
  // The path is judged after its escapes are decoded and its dots resolved. So
  // "/./english//help.html" opens, while "%2E%2E" counts as ".." and leads out of the pages
  // folder. A folder, a missing page, an escaped zero byte or line break and an escape cut short
  // are refused.
  const std::pair<std::string, bool> cases[] = {
      {"https://gemstead.example/help", true},
      {pages + "/english/help.html", true},
      {pages + "/./english//help.html", true},
      {pages + "/english/nowhere.html", false},
      {pages + "/english", false},
      {pages + "/../settings.json", false},
      {pages + "/%2E%2E/settings.json", false},
      {pages + "/english/help.html%00.png", false},
      {pages + "/english/help.html%0Arm", false},
      {pages + "/english/help.htm%", false},
      {"file:///etc/passwd", false},
      {"http://gemstead.example", false},
      {"javascript:alert(1)", false},
  };
  for (const auto& [url, opens] : cases) {
    Browser::Current().opened.clear();
    // The starting text tells three states apart: still "not answered" means the callback has not
    // run, no value means the page was opened, and another text is the reason it was not. The
    // answer is due in the next step, never inside the call.
    std::optional<std::string> failure = "not answered";
    services::Get().platform->OpenUrl(url, {kNoOwner, [&](const auto& outcome) { failure = outcome; }});
    EXPECT_EQ(failure, "not answered") << "answered from inside the call: " << url;
    game.Step();
    EXPECT_EQ(!failure.has_value(), opens) << url;
    EXPECT_EQ(Browser::Current().opened.size(), opens ? 1 : 0) << url;
  }
  // What is opened is the page as it was checked, whatever way the address spelled it.
  services::Get().platform->OpenUrl(pages + "/./english//help.html", {});
  game.Step();
  EXPECT_EQ(Browser::Current().opened.back(), FileAddress(fs::canonical(ShippedPage("english", "help"))));
}

TEST(Pages, AFileAddressKeepsAnyPathAndRefusesControlCharacters) {
  // The percent sign has to be escaped like the space, or "c%d" would be read back as the start of
  // an escape. The question mark and the hash belong to the file name here and must not end the
  // path.
  for (const fs::path path : {"/a b/c%d/ü.html", "/plain/page.html", "/q?x#y&z"}) {
    EXPECT_EQ(PathOfFileAddress(FileAddress(path)), path) << path;
  }
  EXPECT_EQ(FileAddress("/a b/%.html"), "file:///a%20b/%25.html");
  // Line break and delete are control characters, "%zz" is not hex, "%4" lacks a digit, and the
  // last is no file address at all.
  for (const char* address : {"file:///a%0Ab", "file:///a%7f", "file:///a%zz", "file:///a%4", "https://x/y"}) {
    EXPECT_EQ(PathOfFileAddress(address), std::nullopt) << address;
  }
}

}  // namespace
