#pragma once

#include <filesystem>
#include <string_view>

namespace engine {
class Engine;
}

// Each target gives one reader any bytes and then uses what was read as the game would. It needs a fresh engine.
// An exception that leaves a target is a finding, as is a reported failure or a sanitizer's complaint.
namespace fuzz {

void LevelTables(engine::Engine& running, std::string_view input);
void PlayerRecord(engine::Engine& running, std::string_view input);
void Preferences(engine::Engine& running, std::string_view input);
void RemoteConfiguration(engine::Engine& running, std::string_view input);
void LanguageTable(engine::Engine& running, std::string_view input);

struct Target {
  const char* name;  ///< Also the name of its folder of seeds and of its dictionary.
  void (*run)(engine::Engine& running, std::string_view input);
};

inline constexpr Target kTargets[] = {{"level_tables", LevelTables},
                                      {"player_record", PlayerRecord},
                                      {"key_value_store", Preferences},
                                      {"remote_config", RemoteConfiguration},
                                      {"language_table", LanguageTable}};

/// Throws when what must be true of every input is not.
void Require(bool holds, const char* promise);

/// Puts a file into the data folder, without waiting for the disk.
void PlaceFile(const std::filesystem::path& name, std::string_view contents);

}  // namespace fuzz
