/*
 * Checks that game tables and interface texts come out right from good, damaged and absent input.
 * The first tests put enciphered copies into the driver's data folder, load them through
 * ServerDataTable and compare the results; a broken copy has to give way to the shipped table. The
 * Localization tests feed small XML tables to CustomLocalization and watch a label follow them.
 * Levels, options and texts are reached through statics, so what one step loads is still there for
 * the next.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "board/model/map_data.h"
#include "core/tables/data_encryption.h"
#include "core/tables/local_data_manager.h"
#include "core/tables/server_data_table.h"
#include "core/text/localization_text.h"
#include "engine/app/files.h"
#include "engine/ui/text.h"
#include "playtest/driver/driver.h"
#include "services/settings.h"

using bramwick::DataEncryption::EncryptString;

namespace {

class Tables : public testing::Test {
 protected:
  std::filesystem::path PathOf(const char* name) const { return driver.DataFolder() / name; }

  // Returns the shell's status, 0 for success. "-e" enciphers and "-d" deciphers. The option -K
  // takes hexadecimal, so each character of the key becomes two digits: 'A' is written as 41.
  int RunOpenssl(const char* direction, const char* from, const char* to) const {
    std::string key;
    for (const char letter : services::Setting("table_cipher_key")) key += fmt::format("{:02x}", letter);
    return std::system(fmt::format("openssl enc {} -aes-256-ecb -base64 -A -K {} -in '{}' -out '{}'", direction, key,
                                   PathOf(from).string(), PathOf(to).string())
                           .c_str());
  }

  Driver driver;
  ServerDataTable& tables = ServerDataTable::Instance();
};

TEST_F(Tables, TheShippedOnesLoad) {
  tables.LoadTableFromLocalFile();
  EXPECT_FALSE(tables.m_dicTableCoin.empty());
  EXPECT_FALSE(tables.m_dicTableItemShop.empty());
  EXPECT_GT(MapData::LevelCount(), 0);
  EXPECT_GE(ServerDataTable::MAX_LEVEL, MapData::LevelCount())
      << "MAX_LEVEL of assets/table_decrypt/Option.txt is below the last level";
}

TEST_F(Tables, ACopyMadeWithOpensslIsReadAndTheReverse) {
  // "x" is no number and has to give 0. " +12 " has to be read as 12 in spite of its sign and
  // spaces, and TUTORIAL_LV_3 answers with index 2, as indices count from 0. No row sets
  // SessionTimeMinute, which stays at 10.
  const std::string options = R"([{"option_id":"MAX_LEVEL","option_value":"x"},)"
                              R"({"option_id":"TUTORIAL_LV_3","option_value":" +12 "}])";
  ReplaceFile(PathOf("plain"), options);
  ASSERT_EQ(RunOpenssl("-e", "plain", "Option.txt"), 0);
  tables.LoadTableFromLocalFile();
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 0);
  EXPECT_EQ(tables.GetTutorialIndex(12), 2);
  EXPECT_EQ(tables.SessionTimeMinute, 10);

  LocalDataManager::SaveFile("Ours.txt", options);
  ASSERT_EQ(RunOpenssl("-d", "Ours.txt", "deciphered"), 0);
  EXPECT_EQ(ReadFile(PathOf("deciphered")), options);
}

TEST_F(Tables, ABrokenCopyStaysAndGivesWayToTheShippedTable) {
  // Each faulty copy gets one stage further than the one before: Base64, the cipher's last block,
  // the JSON, the type of a field. The last two are enciphered properly, or they would fail before
  // their JSON is looked at.
  const std::pair<std::string, const char*> cases[] = {
      {"abc", ""},
      {"!!!!", "DecryptString ex: the text is not Base64"},
      {"AAAAAAAAAAAAAAAAAAAAAA==", "DecryptString ex: bad final block"},
      {EncryptString("[{"), "LevelData.txt does not parse"},
      {EncryptString(R"([{"gid":"one"}])"), "gid: a number is expected"},
  };
  for (const auto& [copy, message] : cases) {
    const LogCapture log;
    // Emptied in each round, so that the levels counted below can only come from this load.
    MapData::dicServerGameData.clear();
    ReplaceFile(PathOf("LevelData.txt"), copy);
    EXPECT_TRUE(ServerDataTable::LoadGameLevelDataFromLocalFile());
    EXPECT_GT(MapData::LevelCount(), 1) << copy;
    EXPECT_TRUE(log.Contains(message)) << message;
    EXPECT_EQ(ReadFile(PathOf("LevelData.txt")), copy);
  }
}

TEST_F(Tables, AServersTablesAreKeptAsCopiesForTheNextStart) {
  tables.SetTable({.m_SPEC_GAME = ServerDataTable::ParseLevelRows(R"({"game":[{"gid":1,"move_count":7}]})"),
                   .m_SPEC_OPTION = std::vector<PacketDataOption>{{"MAX_LEVEL", "1"}}});
  tables.LoadTableFromLocalFile();
  driver.RestartEngine();
  // Asks for the instance anew, since `tables` was bound before the restart.
  ServerDataTable::Instance().LoadTableFromLocalFile();
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 1);
  EXPECT_EQ(MapData::dicServerGameData.at(1).move_count, 7);
}

TEST_F(Tables, ServerTextsFillTheirPlaceholders) {
  // Covers five rules at once: outer spaces go, backslash and n become a line break, [LEVEL] takes
  // the value, [CURRENCY] stays for want of one, and the first of two equal keys wins.
  tables.LoadLangTable({{"hi", " Level [LEVEL]\\n[CURRENCY] "}, {"hi", "second"}});
  EXPECT_EQ(tables.GetLangValueParam("hi", {.level = 7}), "Level 7\n[CURRENCY]");
  EXPECT_EQ(ServerDataTable::GetLangCode("de_AT"), "GE");
  EXPECT_EQ(ServerDataTable::GetLangCode("zh_TW"), "EN");
}

// The KEY row names the language of each column, so a cell belongs to a language by its position
// alone.
std::string LanguageXml(std::string_view rows) {
  return fmt::format(R"(<?xml version="1.0"?><t><r key="KEY"><c>English</c><c>French</c></r>{}</t>)", rows);
}

TEST(Localization, LabelsFollowTheLanguage) {
  const Driver driver;
  Entity& object = Entity::Create("label");
  object.Add<Text>();
  auto& label = object.Add<LocalizationText>("tap");
  EXPECT_EQ(label.GetText(), "tap");

  ASSERT_TRUE(CustomLocalization::LoadXML(LanguageXml(R"(<!-- a note --><r key="tap"><c>Tap (here)</c><c>Touche</c></r>
      <r key="tap"><c>Twice</c></r><r key="raw"><c>a &amp; <b>b</b></c><c><![CDATA[<u>xxx]]></c></r>)")));
  EXPECT_EQ(label.GetText(), "Tap (here)");
  // The part in brackets takes the colour and loses its brackets. "Touche" has none, so it shows
  // plain later.
  label.ApplyTextColorWithKey("tap", "FF0000");
  EXPECT_EQ(label.GetText(), "Tap <color=#FF0000>here</color>");
  EXPECT_EQ(CustomLocalization::Get("raw"), "a &amp; <b>b</b>");

  CustomLocalization::SetLanguage(LanguageType::FRENCH);
  EXPECT_EQ(label.GetText(), "Touche");
  EXPECT_EQ(CustomLocalization::TextOf("raw", 3), "<u>3");
  LanguageType language{};
  EXPECT_EQ(CustomLocalization::GetKey("Touche", language), "tap");
  EXPECT_EQ(language, LanguageType::FRENCH);
  EXPECT_EQ(CustomLocalization::TextOf("absent"), "absent");
  EXPECT_EQ(Failures::Take().size(), 1);

  // The table has no Korean column: the lookup gives nothing, and the label keeps its last text.
  CustomLocalization::SetLanguage(LanguageType::KOREAN);
  EXPECT_EQ(CustomLocalization::Get("tap"), std::nullopt);
  EXPECT_EQ(label.GetText(), "Touche");
}

TEST(Localization, ABrokenTableIsNamedAndLeavesTheOldOne) {
  const Driver driver;
  ASSERT_TRUE(CustomLocalization::LoadXML(LanguageXml(R"(<r key="a"><c>A</c></r>)")));
  // In order: an element left open, three cells under two languages, no KEY row, and an unknown
  // language in it. The table loaded above must go on answering after each.
  const std::pair<std::string, const char*> cases[] = {
      {LanguageXml("<r>"), "language.xml does not parse"},
      {LanguageXml(R"(<r key="a"><c/><c/><c/></r>)"), "more cells"},
      {R"(<?xml version="1.0"?><t><r key="a"/><r key="b"/></t>)", "no row \"KEY\""},
      {R"(<?xml version="1.0"?><t><r key="KEY"><c>Elvish</c></r><r key="b"/></t>)", "\"Elvish\" is not"},
  };
  for (const auto& [xml, message] : cases) {
    const LogCapture log;
    EXPECT_FALSE(CustomLocalization::LoadXML(xml));
    EXPECT_TRUE(log.Contains(message)) << message;
    EXPECT_EQ(CustomLocalization::Get("a"), "A");
  }
}

}  // namespace
