/*
 * Turns analytics calls into lines of JSON, appended to two files in the data folder, one for each
 * of the two services below. A service builds a JSON object for the call and hands it to its own
 * Journal, which adds the time and decides whether it is written. Nothing is queued: an event that
 * comes before the service is started, or without consent, is dropped for good.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/local/local_services.h"

using namespace engine;

namespace services::local {
namespace {

using Json = nlohmann::ordered_json;

/// A file of one JSON object a line, written only once it is started and while the player consents.
class Journal {
 public:
  Journal(const char* fileName, const Consent& consent) : fileName(fileName), consent(consent) {}

  // Takes the event by value, because it adds the time to it before writing.
  void Append(Json event) const {
    if (!started || !consent.IsGranted()) return;
    event["time"] = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
    // The indent of -1 keeps the object on one line, and line breaks inside texts are escaped.
    // With `replace`, a text that is not valid UTF-8 gets replacement characters; the default
    // handler would throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::filesystem::path path = App::DataFolder() / fileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With the limit at 262144 bytes, a file of 262100 and a line of 100 would make 262200, so the
    // file is moved first. A file that does not exist yet sets `error`, which skips the move and
    // lets the stream below create it.
    if (!error && size + line.size() > kAnalyticsFileLimit) {
      std::filesystem::rename(path, path.string() + ".1", error);
      // The event is given up here, so that a file that cannot be moved still stays within the
      // limit.
      if (error) return Log::Warning("{} is full and cannot be moved: {}", path.string(), error.message());
    }
    // The flush comes before the test, so that a failed write shows in the stream's state and not
    // just in its destructor.
    if (!(std::ofstream(path, std::ios::app) << line << std::flush)) {
      Log::Warning("An event could not be added to {}", path.string());
    }
  }

  bool started = false;

 private:
  const char* fileName;
  // Asked anew at every event, so a withdrawn consent counts from the next one on. The object has
  // to outlive the journal.
  const Consent& consent;
};

class FileEventAnalytics : public EventAnalytics {
 public:
  explicit FileEventAnalytics(const Consent& consent) : journal(kEventAnalyticsFile, consent) {}

  void EnableCollection() override { journal.started = true; }

  void LogEvent(std::string_view name, const Parameters& parameters) override {
    Json event = {{"name", name}};
    for (const Parameter& parameter : parameters) {
      // Each value keeps its own JSON type. The first parameter creates "parameters", so an event
      // without any has no such key, and a repeated name keeps its last value.
      std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
    }
    journal.Append(std::move(event));
  }

 private:
  Journal journal;
};

class FileDesignAnalytics : public DesignAnalytics {
 public:
  explicit FileDesignAnalytics(const Consent& consent) : journal(kDesignAnalyticsFile, consent) {}

  void Initialize() override { journal.started = true; }
  bool IsInitialized() const override { return journal.started; }

  void LogDesign(std::string_view name, std::optional<double> value) override {
    Json event = {{"kind", "design"}, {"name", name}};
    // Without a value the key is left out, which keeps "none" apart from 0.
    if (value) event["value"] = *value;
    journal.Append(std::move(event));
  }

  void LogBusiness(const BusinessEvent& event) override {
    journal.Append({{"kind", "business"},
                    {"currency", event.currency},
                    {"cents", event.cents},
                    {"item_type", event.itemType},
                    {"item_id", event.itemId},
                    {"cart_type", event.cartType}});
  }

  void LogAdShown(AdType type, std::string_view sdkName, std::string_view placement) override {
    // Looked up by the enumerator's number, so the order has to follow AdType's. For a number past
    // the end, at() throws.
    constexpr std::array kTypeNames{"interstitial", "rewarded_video", "banner"};
    journal.Append({{"kind", "ad"},
                    {"action", "show"},
                    {"type", kTypeNames.at(static_cast<std::size_t>(type))},
                    {"sdk", sdkName},
                    {"placement", placement}});
  }

  void LogImpression(std::string_view network, std::string_view format, double revenue) override {
    journal.Append({{"kind", "impression"}, {"network", network}, {"format", format}, {"revenue", revenue}});
  }

  void LogError(std::string_view message) override { journal.Append({{"kind", "error"}, {"message", message}}); }

 private:
  Journal journal;
};

}  // namespace

std::unique_ptr<EventAnalytics> MakeEventAnalytics(const Consent& consent) {
  return std::make_unique<FileEventAnalytics>(consent);
}

std::unique_ptr<DesignAnalytics> MakeDesignAnalytics(const Consent& consent) {
  return std::make_unique<FileDesignAnalytics>(consent);
}

}  // namespace services::local
