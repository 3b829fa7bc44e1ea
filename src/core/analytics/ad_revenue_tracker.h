#pragma once

#include <string>
#include <string_view>

#include "services/ads.h"
#include "services/analytics.h"

/// Turns what an ad has earned into events of both analytics services, and keeps the lifetime total.
namespace Analytics::AdRevenueTracker {

constexpr const char* kAppOpenFormat = "App_Open_Ad";

struct AdRevenueData {
  std::string adPlatform;
  std::string adSource;
  std::string adUnitName;
  std::string adFormat;
  std::string currency;
  double value = 0;
  std::string adUnitId;  ///< These three are sent only when they are not empty.
  std::string instanceName;
  std::string adNetwork;
};

/// Which kinds of events the second service is sent.
struct SecondAnalyticsEvents {
  bool adEvents = true;
  bool businessEvents = true;
  bool designEvents = true;
};

void TrackMobileAdsRevenue(const services::AdValue& adValue, const std::string& adFormat,
                           const std::string& adUnitName = {});
void TrackMediationRevenue(const services::Impression& impressionData);
void LogAdRevenue(const AdRevenueData& revenueData);

services::AdType MapToAdType(const std::string& adFormat);
void ConfigureSecondAnalyticsEvents(SecondAnalyticsEvents events);
SecondAnalyticsEvents GetSecondAnalyticsConfiguration();

/// Adds US dollars to the total. The highest milestone that it then reaches is sent, once in the game's life.
void TrackRevenue(double revenue);
/// Logs the keys that mark the milestones.
void TestTrackRevenue();

}  // namespace Analytics::AdRevenueTracker
