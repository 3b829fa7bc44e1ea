/*
 * Converts ad payments from two kinds of input into one AdRevenueData record and sends it to both
 * analytics services, while a separate path keeps a stored running total. TrackMobileAdsRevenue
 * and TrackMediationRevenue fill the record, and LogAdRevenue hands it to the first service and
 * then to the second. What the second service receives depends on the switches set through
 * ConfigureSecondAnalyticsEvents. TrackRevenue is independent of that path: it adds to the total
 * and sends a milestone event, whose marker in the key-value store prevents a repeat.
 */
#include "core/analytics/ad_revenue_tracker.h"

#include "core/analytics/analytics.h"
#include "core/boot/remote_config.h"
#include "core/util/utils.h"
#include "engine/app/key_value_store.h"
#include "services/services.h"

namespace Analytics::AdRevenueTracker {
namespace {

constexpr const char* kMediationLabel = "HouseMediation";
constexpr const char* kMobileAdsLabel = "HouseAds";
constexpr std::size_t kLongestDesignName = 64;

constexpr const char* kTotalKey = "total_revenue_usd";
// Must stay in descending order: TrackRevenue takes the first entry that the total reaches, which
// is the highest one only in this order.
constexpr std::array kMilestones{1.2F, 1.0F, 0.75F, 0.5F, 0.4F, 0.3F, 0.25F};

// A reference to shared storage, so an assignment in ConfigureSecondAnalyticsEvents takes effect
// at the next LogToSecondAnalytics.
SecondAnalyticsEvents& enabled = RunStatic<SecondAnalyticsEvents>();

void Note(Log::Level level, std::string_view line) { Log::Write(level, fmt::format("[AdRevenueTracker] {}", line)); }

std::string OrElse(const std::string& text, const std::string& fallback) { return text.empty() ? fallback : text; }

std::string MilestoneKey(float milestone) { return fmt::format("total_revenue_{}usd", milestone); }

void LogToFirstAnalytics(const AdRevenueData& data) {
  if (!RemoteConfig::isServiceInitialized) return Note(Log::Level::Debug, "The first service is not available");
  services::Parameters parameters = {{"ad_platform", data.adPlatform},  {"ad_source", data.adSource},
                                     {"ad_unit_name", data.adUnitName}, {"ad_format", data.adFormat},
                                     {"currency", data.currency},       {"value", data.value}};
  if (!data.adUnitId.empty()) parameters.push_back({"ad_unit_id", data.adUnitId});
  if (!data.instanceName.empty()) parameters.push_back({"instance_name", data.instanceName});
  if (!data.adNetwork.empty()) parameters.push_back({"ad_network", data.adNetwork});
  LogEvent("ad_impression", parameters);
  LogEvent("ad_revenue", parameters);
}

std::string DesignEventName(const AdRevenueData& data) {
  std::string name = fmt::format("ad_revenue:{}:{}:{}", data.adPlatform, data.currency, data.adFormat);
  // For "HouseMediation" and "USD" the text before the format takes 30 characters, so a format of
  // up to 34 fits and one of 35 switches to the short form, which leaves the format out.
  if (name.size() > kLongestDesignName) {
    name = fmt::format("ad_rev:{}:{}", data.adPlatform, data.currency);
    Note(Log::Level::Warning, "Event name truncated to: " + name);
  }
  return name;
}

void LogToSecondAnalytics(const AdRevenueData& data) {
  services::DesignAnalytics& service = *services::Get().designAnalytics;
  if (!service.IsInitialized()) return Note(Log::Level::Debug, "The second service has not been started");
  const services::AdType type = MapToAdType(data.adFormat);
  if (enabled.adEvents) service.LogAdShown(type, Utils::LowerCase(data.adPlatform), data.adUnitName);
  if (enabled.businessEvents) {
    // This event carries whole cents, so 1.239 becomes 123; the design event below carries the
    // unrounded value.
    service.LogBusiness({.currency = data.currency,
                         .cents = Utils::TruncateToInt(data.value * 100),
                         .itemType = "Ad Revenue",
                         .itemId = data.adPlatform + "_" + data.adFormat,
                         .cartType = "ad_mediation"});
  }
  if (enabled.designEvents) service.LogDesign(DesignEventName(data), data.value);
}

// The presence of the key is what counts, not the number stored under it. LogEvent catches
// exceptions itself, so the marker is written after the first attempt, even if sending threw.
void LogRevenueCheck(float milestone) {
  const std::string key = MilestoneKey(milestone);
  if (KeyValueStore::HasKey(key)) return;
  LogEvent(key);
  KeyValueStore::SetDouble(key, milestone);
}

}  // namespace

void TrackMobileAdsRevenue(const services::AdValue& adValue, const std::string& adFormat,
                           const std::string& adUnitName) {
  const std::string label = Utils::LowerCase(kMobileAdsLabel);
  // The amount arrives in millionths: 12500 micros become 0.0125. The cast comes before the
  // division, so the fraction is kept. Without a unit name, the format "App_Open_Ad" gives
  // "HouseAds_App_Open_Ad".
  LogAdRevenue({.adPlatform = label,
                .adSource = label,
                .adUnitName = OrElse(adUnitName, fmt::format("{}_{}", kMobileAdsLabel, adFormat)),
                .adFormat = adFormat,
                .currency = adValue.currencyCode,
                .value = static_cast<double>(adValue.micros) / 1e6});
}

void TrackMediationRevenue(const services::Impression& impressionData) {
  // Without a revenue neither service gets an event, and the dereference below relies on this
  // check.
  if (!impressionData.revenue) return Note(Log::Level::Warning, "The impression's revenue is missing");
  // The fallbacks fill only the fields that are always sent. The last three keep the raw text, so
  // that LogToFirstAnalytics can leave out the empty ones.
  LogAdRevenue({.adPlatform = kMediationLabel,
                .adSource = OrElse(impressionData.adNetwork, kMediationLabel),
                .adUnitName = OrElse(impressionData.adUnitName, "Unknown_Unit"),
                .adFormat = OrElse(impressionData.adFormat, "Unknown_Format"),
                .currency = "USD",
                .value = *impressionData.revenue,
                .adUnitId = impressionData.adUnitId,
                .instanceName = impressionData.adUnitName,
                .adNetwork = impressionData.adNetwork});
}

void LogAdRevenue(const AdRevenueData& revenueData) {
  // One try covers both services, so an exception while sending to the second also skips its
  // remaining events, but does not reach the code that reported the ad.
  try {
    LogToFirstAnalytics(revenueData);
    LogToSecondAnalytics(revenueData);
    Note(Log::Level::Debug,
         fmt::format("{} {} from {}", revenueData.value, revenueData.currency, revenueData.adFormat));
  } catch (const std::exception& error) {
    Note(Log::Level::Error, fmt::format("Error in LogAdRevenue: {}", error.what()));
  }
}

services::AdType MapToAdType(const std::string& adFormat) {
  using enum services::AdType;
  // Entries must be in lower case, because only the incoming format is lowered before the
  // comparison: "App_Open_Ad" matches "app_open_ad".
  constexpr std::pair<const char*, services::AdType> kTypes[] = {
      {"", Interstitial},
      {"interstitial", Interstitial},
      {"app_open", Interstitial},
      {"app_open_ad", Interstitial},
      {"banner", Banner},
      {"rewarded", RewardedVideo},
      {"rewarded_video", RewardedVideo},
      {"rewarded_interstitial", RewardedVideo},
  };
  for (const auto& [format, type] : kTypes) {
    if (Utils::LowerCase(adFormat) == format) return type;
  }
  Note(Log::Level::Warning, fmt::format("Unknown ad format '{}', defaulting to Interstitial", adFormat));
  return Interstitial;
}

void ConfigureSecondAnalyticsEvents(SecondAnalyticsEvents events) {
  enabled = events;
  Note(Log::Level::Debug, fmt::format("Ad events: {}, business events: {}, design events: {}", events.adEvents,
                                      events.businessEvents, events.designEvents));
}

SecondAnalyticsEvents GetSecondAnalyticsConfiguration() { return enabled; }

void TrackRevenue(double revenue) {
  // The total and the milestones are single-precision, so that a total of exactly 0.3 reaches 0.3.
  const auto total = static_cast<float>(KeyValueStore::GetDouble(kTotalKey) + revenue);
  KeyValueStore::SetDouble(kTotalKey, total);
  // Only one milestone is considered per call. A total that jumps from 0.2 to 0.8 marks 0.75 and
  // passes over 0.5, 0.4, 0.3 and 0.25; a later call at 0.9 finds 0.75 again, and its marker stops
  // the event.
  const auto* reached = std::ranges::find_if(kMilestones, [&](float milestone) { return total >= milestone; });
  if (reached != kMilestones.end()) LogRevenueCheck(*reached);
}

void TestTrackRevenue() {
  for (const float milestone : kMilestones) Note(Log::Level::Info, MilestoneKey(milestone));
}

}  // namespace Analytics::AdRevenueTracker
