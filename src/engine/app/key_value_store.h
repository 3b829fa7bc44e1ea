#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Small settings and counters, kept in "preferences.json" in the data folder.
/// Changes are written at the end of their frame. Reading a key as another type gives the fallback.
class KeyValueStore {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  static double GetDouble(const std::string& key, double fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = {});

  static void SetInt(const std::string& key, int value);
  static void SetDouble(const std::string& key, double value);
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  /// Writes pending changes now. A failure is logged and leaves the old file.
  static void Save();

  /// Replaces the contents with those of a stored text. Throws with the reason when the text is not a store.
  static void Parse(std::string_view text);

 private:
  friend class Engine;
  static void Load();
};

}  // namespace engine
