#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

/// Finds the text of a data table. An enciphered copy in the data folder wins over the shipped one.
namespace LocalDataManager {

constexpr const char* FILE_NAME_TABLE_SPEC_COIN = "SpecCoin.txt";
constexpr const char* FILE_NAME_TABLE_SPEC_ITEM = "SpecItem.txt";
constexpr const char* FILE_NAME_TABLE_OPTION = "Option.txt";
constexpr const char* FILE_NAME_TABLE_LEVEL_DATA = "LevelData.txt";
constexpr const char* FILE_NAME_TABLE_MAP_DATA = "MapData.txt";
constexpr const char* C_FOLDER_DATA_ENCRYPT = "table";
constexpr const char* C_FOLDER_DATA_DECRYPT = "table_decrypt";

/// Whether the shipped tables are enciphered, too.
inline bool& loadFromEncryptedFile = RunStatic(false);

/// Empty when no place has the table.
std::string GetFileContents(std::string_view fileName);
/// Passes over any copy.
std::string GetShippedContents(std::string_view fileName);
/// Writes the enciphered copy.
void SaveFile(std::string_view fileName, std::string_view jsonData);

/// The name without its last four characters.
std::string RemoveFileNameExtension(std::string_view fileName);

}  // namespace LocalDataManager

/// The names of some keys of the key-value store, by number.
namespace LocalDataString {

/// Throws for a number without a name.
const char* GetString(int index);

}  // namespace LocalDataString
