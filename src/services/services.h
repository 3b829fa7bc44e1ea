#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/action.h"
#include "services/ads.h"
#include "services/analytics.h"

// What the game needs from outside. A service answers in a later frame, never from inside the call that asked.
namespace services {

/// The end of a request, with what went wrong if anything did.
using Completion = engine::Action<const std::optional<std::string>&>;

class Consent {
 public:
  virtual ~Consent() = default;

  /// Forgets the player's answer.
  virtual void Reset() = 0;
  virtual void UpdateInformation(Completion done) = 0;
  virtual void ShowFormIfRequired(Completion dismissed) = 0;
  virtual bool IsGranted() const = 0;
};

class RemoteConfiguration {
 public:
  using Defaults = std::map<std::string, std::variant<int, bool>>;

  struct FetchInfo {
    std::optional<std::string> failure = "nothing has been fetched";
    std::int64_t unixTime = 0;
  };

  virtual ~RemoteConfiguration() = default;

  virtual void CheckDependencies(Completion done) = 0;
  virtual void SetDefaults(const Defaults& defaults, engine::Action<> done) = 0;
  /// Never answers from a cache.
  virtual void Fetch(engine::Action<> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Puts the fetched values in force.
  virtual void Activate(engine::Action<> done) = 0;

  /// The value in force, or else the default. They throw for a value of another type.
  virtual std::int64_t GetInteger(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
};

struct Product {
  std::string id;
  std::string title;
  double priceUsd = 0;
};

enum class PurchaseResult { Bought, Cancelled, Failed };

class Store {
 public:
  virtual ~Store() = default;

  /// Puts a product into the catalogue, in place of any with its id.
  virtual void List(const Product& product) = 0;
  /// Nothing for a product that is not listed, or while the store cannot be reached.
  virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const = 0;
  /// A request made while another is open is dropped without an answer.
  virtual void Purchase(const std::string& productId, engine::Action<PurchaseResult> done) = 0;
};

/// The platform's small services.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual void StartCloudServices(const std::string& environment, Completion done) = 0;
  virtual bool IsNetworkReachable() const = 0;
  /// Opens an "https" address, or a "file" address of one of the pages that ship with the game, in the browser. Any
  /// other address is refused. Answers with what went wrong, such as a system without a browser.
  virtual void OpenUrl(const std::string& url, Completion done) = 0;
};

struct Services {
  /// The local implementations.
  Services();

  std::unique_ptr<Consent> consent;
  std::unique_ptr<AdMediation> mediation;
  std::unique_ptr<MobileAds> mobileAds;
  std::unique_ptr<EventAnalytics> eventAnalytics;
  std::unique_ptr<DesignAnalytics> designAnalytics;
  std::unique_ptr<RemoteConfiguration> remoteConfiguration;
  std::unique_ptr<Store> store;
  std::unique_ptr<Platform> platform;
};

/// This run's services.
Services& Get();

}  // namespace services
