/*
 * Turns each request function into one packet, one command and one call of StartNetwork. Two
 * helpers choose the server: AskGameServer uses the game server's address, AskMapTool the
 * level-editing server's. The response type travels with the callback, so a caller seldom names
 * it. Plain loads from the level-editing server are marked for retry; reloads of one gid and saves
 * are not.
 */
#include "core/network/net_requests.h"

#include "core/network/packet_json.h"

namespace {

enum class Retry { Off, On };

template <class Response>
void AskGameServer(const char* subUrl, const auto& req, NetReqCompleteHandler<Response> callback) {
  // The command is a temporary that ends with this statement, so StartNetwork must not keep a
  // reference to it.
  NetworkManager::Instance().StartNetwork(WebCommand<Response>::MakeForm(subUrl, req, std::move(callback)));
}

template <class Response>
void AskMapTool(const char* subUrl, const auto& req, NetReqCompleteHandler<Response> callback, Retry retry) {
  NetworkManager::Instance().StartNetwork(
      WebCommand<Response>::MakeFormForMapTool(subUrl, req, std::move(callback), retry == Retry::On));
}

}  // namespace

void NetRequestLanguage::Request(const std::string& langCode, NetReqCompleteHandler<ResPacketLanguage> callback) {
  // The empty braces fill the base packet with its defaults; langCode then lands in lang.
  AskGameServer("m_json_lang.php", ReqPacketLanguage{{}, langCode}, std::move(callback));
}

void NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketLoadGameData> callback) {
  AskMapTool("load_game", ReqPacketLoadGameData{}, std::move(callback), Retry::On);
}

void NetRequestLoadGameData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback) {
  AskMapTool("load_game", ReqPacketReloadGameData{{}, reloadGid}, std::move(callback), Retry::Off);
}

void NetRequestLoadGameTable::RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback) {
  // The version check and the table load share one address. The patch field tells them apart: 1
  // here, 0 for the load.
  AskGameServer("game_data", ReqPacketLoadGameTable(1, ""), std::move(callback));
}

void NetRequestLoadGameTable::Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback,
                                      const std::string& tableInfoListValue) {
  AskGameServer("game_data", ReqPacketLoadGameTable(0, tableInfoListValue), std::move(callback));
}

void NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketLoadMapData> callback) {
  AskMapTool("load_map", ReqPacketLoadMapData{}, std::move(callback), Retry::On);
}

void NetRequestLoadMapData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback) {
  AskMapTool("load_map", ReqPacketReloadMapData{{}, reloadGid}, std::move(callback), Retry::Off);
}

// A null callback gives nothing to deduce the response type from, so it is spelled out.
void NetRequestResume::Request() { AskGameServer<ResPacketBase>("resume", ReqPacketBase{}, nullptr); }

void NetRequestSaveGameData::Request(const ReqPacketSaveGameData& req,
                                     NetReqCompleteHandler<ResPacketSaveGameData> callback) {
  AskMapTool("save_game", req, std::move(callback), Retry::Off);
}

void NetRequestSaveMapData::Request(const ReqPacketSaveMapData& req,
                                    NetReqCompleteHandler<ResPacketSaveMapData> callback) {
  AskMapTool("save_map", req, std::move(callback), Retry::Off);
}

void NetRequestSaveMapData::RequestClearAllMap(const ReqPacketClearAllMapData& req,
                                               NetReqCompleteHandler<ResPacketSaveMapData> callback) {
  // This goes to the same address as saving a board; the packet's del field, 1 by default, sets it
  // apart.
  AskMapTool("save_map", req, std::move(callback), Retry::Off);
}
