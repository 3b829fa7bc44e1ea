#pragma once

#include <cstdint>
#include <memory>

#include "services/services.h"

// Services that work without a network, an account or money.
namespace services::local {

/// In the data folder. An analytics file that would outgrow the limit takes the place of its one predecessor, "*.1".
constexpr const char* kEventAnalyticsFile = "analytics_events.jsonl";
constexpr const char* kDesignAnalyticsFile = "analytics_design.jsonl";
constexpr std::uintmax_t kAnalyticsFileLimit = std::uintmax_t{256} * 1024;
constexpr const char* kRemoteConfigFile = "remote_config.json";
/// Where the key-value store keeps the answer to the consent form; 1 is yes.
constexpr const char* kConsentKey = "consent_granted";

std::unique_ptr<Consent> MakeConsent();
std::unique_ptr<AdMediation> MakeAdMediation();
std::unique_ptr<MobileAds> MakeMobileAds();
std::unique_ptr<EventAnalytics> MakeEventAnalytics(const Consent& consent);
std::unique_ptr<DesignAnalytics> MakeDesignAnalytics(const Consent& consent);
std::unique_ptr<RemoteConfiguration> MakeRemoteConfiguration();
std::unique_ptr<Store> MakeStore();
std::unique_ptr<Platform> MakePlatform();

/// Ends a request in the next frame, with the error if `fails` is set.
void CompleteLater(Completion done, bool fails = false, std::string error = {});

}  // namespace services::local
