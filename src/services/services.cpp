/*
 * Builds the set of services from the local implementations when Get first finds none.
 */
#include "services/services.h"

#include "engine/base/run_static.h"
#include "services/local/local_services.h"

namespace services {

// Members are built in the order of their declaration, so `consent` has to stay declared ahead of
// the two analytics, which keep a reference to it.
Services::Services()
    : consent(local::MakeConsent()),
      mediation(local::MakeAdMediation()),
      mobileAds(local::MakeMobileAds()),
      eventAnalytics(local::MakeEventAnalytics(*consent)),
      designAnalytics(local::MakeDesignAnalytics(*consent)),
      remoteConfiguration(local::MakeRemoteConfiguration()),
      store(local::MakeStore()),
      platform(local::MakePlatform()) {}

Services& Get() {
  static auto& services = engine::RunStatic<std::optional<Services>>();
  if (!services) services.emplace();
  return *services;
}

}  // namespace services
