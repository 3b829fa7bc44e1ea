/*
 * Logs each command that is started, after masking the secrets in its request text.
 */
#include "core/network/network_manager.h"

#include <nlohmann/json.hpp>

#include "core/network/web_command.h"
#include "services/settings.h"

namespace {

constexpr const char* kMask = "***";

std::string WithoutSecrets(const std::string& request) {
  if (request.empty()) return request;
  // With exceptions off, malformed text yields a discarded value, which is no object and so is
  // masked whole below.
  auto fields = nlohmann::ordered_json::parse(request, nullptr, /*allow_exceptions=*/false);
  if (!fields.is_object()) return kMask;  // There is no telling where its secrets are.
  for (const char* secret : {"access_token", "signed_key"}) {
    // Indexing a missing key would add it, hence the check. {"gid":3,"signed_key":"x"} becomes
    // {"gid":3,"signed_key":"***"}.
    if (fields.contains(secret)) fields[secret] = kMask;
  }
  return fields.dump();
}

}  // namespace

NetworkManager::NetworkManager()
    : URL(services::Setting("game_server_url")), packetKey(services::Setting("packet_key")) {}

void NetworkManager::PushWebCommand(const WebCommandBase& cmd) const {
  Log::Info("PushWebCommand:{} -- {}", cmd.URL, WithoutSecrets(cmd.RequestString));
}

void NetworkManager::StartNetwork(const WebCommandBase& cmd) {
  IsConnecting = true;
  PushWebCommand(cmd);
}
