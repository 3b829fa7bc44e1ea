#pragma once

#include <string>

#include "core/network/web_command.h"

// One front end for each thing that can be asked of the servers. The game itself asks for none of them.

namespace NetRequestLanguage {
void Request(const std::string& langCode, NetReqCompleteHandler<ResPacketLanguage> callback);
}

namespace NetRequestLoadGameData {
void Request(NetReqCompleteHandler<ResPacketLoadGameData> callback);
void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> callback);
}  // namespace NetRequestLoadGameData

namespace NetRequestLoadGameTable {
void RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> callback);
void Request(NetReqCompleteHandler<ResPacketLoadGameTable> callback, const std::string& tableInfoListValue);
}  // namespace NetRequestLoadGameTable

namespace NetRequestLoadMapData {
void Request(NetReqCompleteHandler<ResPacketLoadMapData> callback);
void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> callback);
}  // namespace NetRequestLoadMapData

namespace NetRequestResume {
void Request();
}

namespace NetRequestSaveGameData {
void Request(const ReqPacketSaveGameData& req, NetReqCompleteHandler<ResPacketSaveGameData> callback);
}

namespace NetRequestSaveMapData {
void Request(const ReqPacketSaveMapData& req, NetReqCompleteHandler<ResPacketSaveMapData> callback);
void RequestClearAllMap(const ReqPacketClearAllMapData& req, NetReqCompleteHandler<ResPacketSaveMapData> callback);
}  // namespace NetRequestSaveMapData
