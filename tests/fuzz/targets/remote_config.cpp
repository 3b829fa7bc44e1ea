/*
 * Stores the input as the local service's configuration file, starts the configuration, reports
 * the consent flow as finished and steps four frames, after which the time of the last fetch must
 * be set.
 */
#include "core/boot/remote_config.h"

#include "core/boot/consent_flow.h"
#include "engine/app/engine.h"
#include "fuzz/targets/targets.h"
#include "services/local/local_services.h"

void fuzz::RemoteConfiguration(Engine& running, std::string_view input) {
  constexpr int kFramesOfAFetch = 4;  // Dependencies, defaults, fetch and activation each answer a frame later.
  PlaceFile(services::local::kRemoteConfigFile, input);
  RemoteConfig::Instance();
  ConsentFlow::OnConsentFlowFinished();
  for (int frame = 0; frame < kFramesOfAFetch; ++frame) running.Step();
  Require(services::Get().remoteConfiguration->LastFetch().unixTime != 0, "the fetch comes to an end");
}
