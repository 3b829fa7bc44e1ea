#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/action.h"

namespace services {

/// What one showing of an ad has earned. The texts may be empty.
struct Impression {
  std::optional<double> revenue;  ///< In US dollars.
  std::string adNetwork;
  std::string adFormat;
  std::string adUnitId;
  std::string adUnitName;
};

/// An interstitial or rewarded ad, which is loaded anew for each showing.
class FullScreenAd : public engine::Tracked {
 public:
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  /// Ends in `displayFailed`, or in `displayed` and later `closed`.
  virtual void Show() = 0;

  engine::Event<> loaded;
  engine::Event<const std::string&> loadFailed;
  engine::Event<> displayed;
  engine::Event<> displayFailed;
  engine::Event<> rewarded;  ///< Before `closed`, when a rewarded ad was watched to its end.
  engine::Event<> closed;
};

/// The source of interstitial and rewarded ads.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  /// Also starts the service's quality monitoring.
  virtual void Initialize(const std::string& appKey, engine::Action<> started,
                          engine::Action<const std::string&> failed) = 0;
  virtual std::shared_ptr<FullScreenAd> MakeInterstitial(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<FullScreenAd> MakeRewarded(const std::string& adUnitId) = 0;

  engine::Event<const Impression&> impressionReady;
};

struct AdValue {
  std::int64_t micros = 0;  ///< Millionths of the currency's unit.
  std::string currencyCode;
};

/// An ad for the moment the game comes back to the foreground. It shows once.
class AppOpenAd : public engine::Tracked {
 public:
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  engine::Event<const AdValue&> paid;
};

/// The source of app-open ads.
class MobileAds {
 public:
  virtual ~MobileAds() = default;

  virtual void Initialize(engine::Action<> started) = 0;
  virtual void LoadAppOpenAd(const std::string& adUnitId, engine::Action<std::shared_ptr<AppOpenAd>> loaded,
                             engine::Action<const std::string&> failed) = 0;
};

}  // namespace services
