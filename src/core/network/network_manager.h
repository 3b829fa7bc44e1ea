#pragma once

#include <string>

#include "core/base/singleton.h"

class WebCommandBase;

/// Where commands would leave the device. There is no transport: a command is logged, and no answer ever comes.
class NetworkManager : public ComponentSingleton<NetworkManager> {
 public:
  NetworkManager();

  /// Logs the command's address and its request, with the request's secrets masked.
  void PushWebCommand(const WebCommandBase& cmd) const;
  void StartNetwork(const WebCommandBase& cmd);
  std::string GetPacketKey() const { return EncryptOn ? packetKey : ""; }

  std::string URL;         ///< Of the game server.
  std::string MapToolURL;  ///< Of the level-editing server.
  std::string packetKey;
  bool EncryptOn = false;
  bool IsConnecting = false;
};
