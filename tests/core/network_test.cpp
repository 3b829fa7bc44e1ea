/*
 * Checks what the network layer would send, without a server to answer it. Requests go through
 * NetworkManager, whose log lines show the address and the body, while packets are turned into
 * JSON and read back as table rows to prove that both sides use the same keys. The ciphers and the
 * web form are tested as plain functions, with no driver behind them.
 */
#include <gmock/gmock.h>

#include "board/model/map_board_data.h"
#include "board/model/map_data.h"
#include "core/network/net_requests.h"
#include "core/network/packet_json.h"
#include "core/network/protocol_ciphers.h"
#include "core/network/web_form.h"
#include "core/tables/server_data_table.h"
#include "playtest/driver/driver.h"

namespace {

using testing::ElementsAre;

class NetworkTest : public testing::Test {
 protected:
  // Members are built in this order, so the driver is there before the network manager is first
  // asked for, and the log catches only what comes after both.
  Driver driver;
  NetworkManager& network = NetworkManager::Instance();
  LogCapture log;
};

TEST_F(NetworkTest, EachRequestGoesToItsServerAndIsNeverAnswered) {
  network.URL = "game/";
  bool answered = false;

  NetRequestLanguage::Request("DE", {kNoOwner, [&](const auto*) { answered = true; }});
  NetRequestLoadGameTable::RequestCheckTableVersion(nullptr);
  NetRequestResume::Request();
  NetRequestLoadGameData::Request(4, nullptr);
  NetRequestLoadMapData::Request(nullptr);
  NetRequestSaveGameData::Request({}, nullptr);
  NetRequestSaveMapData::RequestClearAllMap(ReqPacketClearAllMapData(4), nullptr);
  driver.Run(20);

  // Exactly seven lines, one for each request, so nothing was sent a second time during the wait.
  // The first three addresses start with the URL set above and the other four do not.
  EXPECT_THAT(log.lines,
              ElementsAre("PushWebCommand:game/m_json_lang.php -- ", "PushWebCommand:game/game_data -- ",
                          "PushWebCommand:game/resume -- ", "PushWebCommand:load_game?is_mobile=m -- ",
                          "PushWebCommand:load_map?is_mobile=m -- ", "PushWebCommand:save_game?is_mobile=m -- ",
                          "PushWebCommand:save_map?is_mobile=m -- "));
  EXPECT_FALSE(answered);
  EXPECT_TRUE(network.IsConnecting);
  // Seven commands were made before this one, so its key is 8. Another request above would shift
  // it.
  EXPECT_EQ(WebCommand<ResPacketBase>::MakeCommand("", ReqPacketBase{}, nullptr).CommandKey, 8);
}

TEST_F(NetworkTest, TheLogMasksARequestsSecrets) {
  ReqPacketLanguage request;
  // The quotes inside the token are escaped in the JSON. A mask that stopped at the first quote it
  // met would leave the rest of the token in the log.
  request.access_token = "open \"sesame\"";
  request.signed_key = "wax seal";
  request.zip = 1;
  auto command = WebCommand<ResPacketLanguage>::MakeForm("lang", request, nullptr);
  command.Pack();

  network.StartNetwork(command);

  EXPECT_TRUE(command.IsRetComressed);
  // Only the log is masked; the text to be sent keeps the real key.
  EXPECT_THAT(command.RequestString, testing::HasSubstr("wax seal"));
  // The first literal needs its own delimiter, because the device id puts a closing bracket right
  // before a quote, which would end a plain raw string.
  EXPECT_THAT(log.lines,
              ElementsAre(R"json(PushWebCommand:lang -- {"device":"goi ham get store market","device_id":":)",)json"
                          R"("userversion":"","signed_key":"***","access_token":"***","order":0,"zip":1,)"
                          R"("lang":"EN"})"));
}

TEST_F(NetworkTest, AFailedResponseIsPassedOnOnlyWhenTheCipherFailed) {
  const auto isPassedOn = [](const char* response) {
    bool called = false;
    auto command = WebCommand<ResPacketLanguage>::MakeForm("", ReqPacketLanguage{},
                                                           {kNoOwner, [&](const auto*) { called = true; }});
    command.res = json_fields::Parse<ResPacketLanguage>(response);
    command.Complete();
    return called;
  };
  EXPECT_TRUE(isPassedOn(R"({"m_SPEC_LANG": {"result": "success"}})"));
  EXPECT_FALSE(isPassedOn(R"({"m_SPEC_LANG": {"result": "fail"}})"));
  EXPECT_TRUE(isPassedOn(R"({"m_SPEC_LANG": {"result": "fail"}, "crypt_fail": 1})"));
}

TEST_F(NetworkTest, ASavedLevelCarriesTheRowsItWasReadFrom) {
  ServerDataTable::Instance().LoadTableFromLocalFile();
  MapData level(2);
  const MapBoardData& board = level.CurrentMapBoardData();

  // Writing the request and parsing the text as a table row fails to match as soon as a key is
  // renamed on one side only.
  const auto levelRow = json_fields::Parse<PacketGameLevelData>(json_fields::ToText(ReqPacketSaveGameData(level)));
  const auto boardRow =
      json_fields::Parse<PacketGameMapData>(json_fields::ToText(ReqPacketSaveMapData(2, 7, level.target, board)));

  EXPECT_EQ(levelRow.gid, 2);
  EXPECT_EQ(levelRow.move_count, level.moveCount);
  EXPECT_EQ(levelRow.collect_data, level.GetCollectJsonFormat());
  EXPECT_EQ(boardRow.mid, 7);
  EXPECT_EQ(boardRow.board_data, board.GetBoardJsonFormat(level.target));
}

TEST(WebForms, LeaveOutNullsButAreNeverEmpty) {
  EXPECT_EQ(Utils::JsonToWebForm(R"({"b": "x", "gone": null, "a": 3})"), (WebForm{{"b", "x"}, {"a", "3"}}));
  EXPECT_EQ(Utils::JsonToWebForm(R"({"gone": null})"), (WebForm{{"this post is null", "0"}}));
}

// The expected texts are what "openssl enc -aes-128-ecb" and "openssl enc -des-ede3 -a" give with these keys.
TEST(ProtocolCiphers, AgreeWithOpenSsl) {
  using namespace bramwick::ServerProtocolEncryption;
  // The text takes 23 bytes in UTF-8, as ü and ß need two each. AES pads it to 32 bytes, which is
  // 64 hex digits; triple DES pads it to 24 bytes, which is 32 Base64 characters.
  const std::string plain = "Grüße from the garden";
  const std::string aes = "D00B75182558051BF2401B3726615D71DEF1299E0DC5A60D1DCC954CB972DC11";
  const std::string tripleDes = "4TkRNwxnqs4yu+Guj5SWuegreMxeVMWk";

  EXPECT_EQ(AESWrapper::AESEncrypt128(plain, "short"), aes);
  EXPECT_EQ(AESWrapper::AESDecrypt128(Utils::LowerCase(aes), "short"), plain);
  EXPECT_EQ(EncryptString(plain), tripleDes);
  EXPECT_EQ(DecryptString(tripleDes), plain);
}

TEST(ProtocolCiphers, MalformedInputIsAnError) {
  // Each text goes to both ciphers, one reading hex and the other Base64. "00FF" can be read as
  // either but gives two or three bytes, less than a whole block of 16 or 8.
  for (const char* text : {"", "ABC", "ZZ", "-1", "00FF", "====", "not Base64!"}) {
    EXPECT_ANY_THROW(AESWrapper::AESDecrypt128(text, "key")) << text;
    EXPECT_ANY_THROW(bramwick::ServerProtocolEncryption::DecryptString(text)) << text;
  }
}

}  // namespace
