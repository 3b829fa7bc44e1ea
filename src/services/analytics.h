/*
 * Declares two separate analytics services as abstract classes, so that callers depend on neither
 * implementation. The first takes any event as a name with typed parameters; the second has a
 * method for each kind of event.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

struct Parameter {
  std::string name;
  // A default value is an empty string, the first alternative.
  std::variant<std::string, int, double> value;
};
using Parameters = std::vector<Parameter>;

/// The first analytics service: named events with parameters.
class EventAnalytics {
 public:
  virtual ~EventAnalytics() = default;

  virtual void EnableCollection() = 0;
  // The name is only a view, so an implementation that keeps it past the call must copy it.
  virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

enum class AdType { Interstitial, RewardedVideo, Banner };

struct BusinessEvent {
  std::string currency;
  // A whole number of hundredths: 4.99 is passed as 499.
  int cents = 0;
  std::string itemType;
  std::string itemId;
  std::string cartType;
};

/// The second analytics service: design, business, ad and error events.
class DesignAnalytics {
 public:
  virtual ~DesignAnalytics() = default;

  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void LogDesign(std::string_view name, std::optional<double> value) = 0;
  virtual void LogBusiness(const BusinessEvent& event) = 0;
  virtual void LogAdShown(AdType type, std::string_view sdkName, std::string_view placement) = 0;
  virtual void LogImpression(std::string_view network, std::string_view format, double revenue) = 0;
  virtual void LogError(std::string_view message) = 0;
};

}  // namespace services
