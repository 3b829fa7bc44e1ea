/*
 * Keeps the settings as one JSON object in memory and writes it to disk only after something has
 * changed. The setters funnel through Set, which notes whether a value really differs, and the
 * getters go through ValueOf and then check the stored type. Load hands the file's text to Parse,
 * which swaps the contents in only once the whole text has passed.
 */
#include "engine/app/key_value_store.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/app.h"
#include "engine/app/files.h"
#include "engine/base/log.h"
#include "engine/base/run_static.h"

namespace engine {
namespace {

using nlohmann::json;

struct Store {
  json values = json::object();
  bool changed = false;
};

auto& store = RunStatic<Store>();

std::filesystem::path FilePath() { return App::DataFolder() / "preferences.json"; }

// A missing key yields a shared null value. No type check in the getters accepts null, so they
// fall back without a lookup test of their own.
const json& ValueOf(const std::string& key) {
  static const json kNothing;
  const auto found = store.values.find(key);
  return found != store.values.end() ? *found : kNothing;
}

void Set(const std::string& key, json value) {
  // This refers into the store itself, so it has to be compared before the assignment below
  // overwrites it.
  const json& old = ValueOf(key);
  // The JSON library finds 1 and 1.0 equal, so the kind of number is compared too. Otherwise
  // storing 1.0 over an integer 1 would not be saved, and GetDouble would give its fallback after
  // a restart.
  store.changed |= old != value || old.is_number_float() != value.is_number_float();
  store.values[key] = std::move(value);
}

}  // namespace

int KeyValueStore::GetInt(const std::string& key, int fallback) {
  const json& value = ValueOf(key);
  // The range is checked as a double because a stored integer can be wider than an int: 3000000000
  // gives the fallback instead of a wrapped number.
  const bool fits = value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
                    value.get<double>() <= std::numeric_limits<int>::max();
  return fits ? value.get<int>() : fallback;
}

double KeyValueStore::GetDouble(const std::string& key, double fallback) {
  const json& value = ValueOf(key);
  // Integers are refused as well: a stored 3 gives the fallback, a stored 3.0 gives 3.
  return value.is_number_float() ? value.get<double>() : fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
  const json& value = ValueOf(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void KeyValueStore::SetInt(const std::string& key, int value) { Set(key, value); }

void KeyValueStore::SetDouble(const std::string& key, double value) { Set(key, value); }

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool KeyValueStore::HasKey(const std::string& key) { return store.values.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) { store.changed |= store.values.erase(key) > 0; }

void KeyValueStore::Save() {
  if (!store.changed) return;
  store.changed = false;  // After a failure, the next change tries again; not every frame.
  try {
    // Invalid UTF-8 is replaced while dumping. The default handling throws a JSON exception, which
    // is not a runtime_error and would escape the catch below.
    ReplaceFile(FilePath(), store.values.dump(2, ' ', false, json::error_handler_t::replace));
  } catch (const std::runtime_error& error) {
    Log::Error("The settings were not saved: {}", error.what());
  }
}

void KeyValueStore::Parse(std::string_view text) {
  json values = json::parse(text);
  if (!values.is_object()) throw std::runtime_error("it is not a JSON object");
  for (const auto& [key, value] : values.items()) {
    if (value.is_structured()) throw std::runtime_error(fmt::format("\"{}\" is neither a number nor a text", key));
  }
  // A throw above leaves the earlier contents whole. The changed flag stays as it was, so parsing
  // alone causes no write.
  store.values = std::move(values);
}

void KeyValueStore::Load() {
  const std::optional<std::string> text = ReadFile(FilePath());
  if (!text) return;
  // Only unusable contents are handled here; a file that cannot be read throws out of Load. Moving
  // the bad file aside keeps the next Save from replacing it.
  try {
    Parse(*text);
  } catch (const std::exception& error) {
    Log::Error("{} cannot be used and was moved to {}: {}", FilePath().string(), MoveAside(FilePath()).string(),
               error.what());
  }
}

}  // namespace engine
