/*
 * Keeps three JSON objects: the defaults, the values fetched last and the values in force. Fetch
 * reads the file into the second, Activate moves that into the third, and the getters look there
 * before they turn to the defaults. A fetch therefore changes nothing that the getters return
 * until Activate is called.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/local/faults.h"
#include "services/local/local_services.h"

using namespace engine;

namespace services::local {
namespace {

using Json = nlohmann::json;

/// Fetches from a JSON object in the data folder.
class FileRemoteConfiguration : public RemoteConfiguration, public Tracked {
 public:
  void CheckDependencies(Completion done) override {
    CompleteLater(done, Faults::Current().remoteDependenciesMissing, "unavailable");
  }

  void SetDefaults(const Defaults& values, Action<> done) override {
    // An int is stored as a number and a bool as a boolean, which the getters' type checks rely
    // on. Keys from an earlier call stay unless they are set again.
    for (const auto& entry : values) std::visit([&](auto value) { defaults[entry.first] = value; }, entry.second);
    App::Post(done);
  }

  void Fetch(Action<> done) override {
    App::Post({this, [this, done] {
                 // Set before the read, so that a failed attempt is dated too.
                 lastFetch.unixTime =
                     std::chrono::floor<std::chrono::seconds>(Clock::UtcNow()).time_since_epoch().count();
                 try {
                   // When the read throws, `fetched` keeps what it had, so an earlier fetch can
                   // still be activated.
                   fetched = ReadValues();
                   lastFetch.failure.reset();
                 } catch (const std::exception& error) {
                   lastFetch.failure = fmt::format("{}: {}", kRemoteConfigFile, error.what());
                 }
                 done();
               }});
  }

  FetchInfo LastFetch() const override { return lastFetch; }

  void Activate(Action<> done) override {
    // Replaces the values in force as a whole: a key that the new file lacks falls back to its
    // default. `fetched` is left null, so a second call without a new fetch changes nothing.
    if (fetched.is_object()) active = std::exchange(fetched, {});
    App::Post(done);
  }

  std::int64_t GetInteger(const std::string& key) const override {
    // 5 passes, while 5.0 and "5" throw. A value in force of the wrong type does not fall back to
    // the default.
    if (!Value(key).is_number_integer()) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", key));
    return Value(key).get<std::int64_t>();
  }

  bool GetBool(const std::string& key) const override {
    if (!Value(key).is_boolean()) throw std::invalid_argument(fmt::format("\"{}\" is neither true nor false", key));
    return Value(key).get<bool>();
  }

 private:
  static Json ReadValues() {
    if (Faults::Current().noNetwork) throw std::runtime_error("no network");
    const std::optional<std::string> text = ReadFile(App::DataFolder() / kRemoteConfigFile);
    if (!text) throw std::runtime_error("there is no such file");
    Json values = Json::parse(*text);
    if (!values.is_object()) throw std::runtime_error("it is not a JSON object");
    return values;
  }

  // A key that is in neither object makes the last at() throw.
  const Json& Value(const std::string& key) const { return active.contains(key) ? active.at(key) : defaults.at(key); }

  Json defaults;
  Json fetched;
  Json active;
  FetchInfo lastFetch;
};

}  // namespace

std::unique_ptr<RemoteConfiguration> MakeRemoteConfiguration() { return std::make_unique<FileRemoteConfiguration>(); }

}  // namespace services::local
