/*
 * Reads and writes data files by name. `SaveFile` puts an encrypted copy in the data folder;
 * `GetFileContents` prefers that copy and turns to the shipped resource when the copy yields no
 * text. Exceptions are logged and end as empty text, so a caller can't tell a failed read from an
 * empty file. A separate lookup turns an index into a string key.
 */
#include "core/tables/local_data_manager.h"

#include "core/tables/data_encryption.h"
#include "core/util/utils.h"
#include "engine/app/files.h"

namespace LocalDataManager {
namespace {

std::string GetCopyContents(std::string_view fileName) {
  const std::filesystem::path path = App::DataFolder() / fileName;
  Log::Debug("FileContents path: {}", path.string());
  try {
    // A file that can't be read and one that can't be decrypted both become empty text here,
    // without an exception, and the file is left in place.
    return bramwick::DataEncryption::DecryptString(ReadFile(path).value_or("")).value_or("");
  } catch (const std::exception& error) {
    std::error_code ignored;
    // An exception while reading deletes the copy, so later calls go to the shipped file. With an
    // error code, `remove` doesn't throw out of this handler.
    std::filesystem::remove(path, ignored);
    Log::Error("Tessary LocalDataManager.GetFileContents MemoryStream ex: {}", error.what());
    return {};
  }
}

}  // namespace

std::string GetFileContents(std::string_view fileName) {
  std::string contents = GetCopyContents(fileName);
  if (contents.empty()) {
    Log::Debug("Tessary LocalDataManager.GetFileContents start fileName:{}", fileName);
    contents = GetShippedContents(fileName);
  }
  Log::Debug("LocalDataManager.GetFileContents end fileName:{}", fileName);
  return contents;
}

std::string GetShippedContents(std::string_view fileName) {
  try {
    // One flag picks both the folder and, below, whether the text is decrypted; the two have to
    // agree.
    const char* folder = loadFromEncryptedFile ? C_FOLDER_DATA_ENCRYPT : C_FOLDER_DATA_DECRYPT;
    const std::string text =
        Utils::GetResourcesStringFile(fmt::format("{}/{}", folder, RemoveFileNameExtension(fileName)));
    return loadFromEncryptedFile ? bramwick::DataEncryption::DecryptString(text).value_or("") : text;
  } catch (const std::exception& error) {
    Log::Error("LocalDataManager.GetFileContents ex: {}", error.what());
    return {};
  }
}

void SaveFile(std::string_view fileName, std::string_view jsonData) {
  // Empty data is not written, so an existing copy keeps its contents.
  if (fileName.empty() || jsonData.empty()) return;
  try {
    ReplaceFile(App::DataFolder() / fileName, bramwick::DataEncryption::EncryptString(jsonData));
  } catch (const std::exception& error) {
    Log::Error("Tessary LocalDataManager.SaveFile ex: {}", error.what());
  }
}

std::string RemoveFileNameExtension(std::string_view fileName) {
  // Cuts the last four characters, whatever they are: "items.txt" gives "items". The `min` keeps
  // the unsigned subtraction from wrapping on shorter names, so "ab" gives an empty one.
  return std::string(fileName.substr(0, fileName.size() - std::min<std::size_t>(fileName.size(), 4)));
}

}  // namespace LocalDataManager

// The position in the table is the index, so a key inserted in the middle would shift those after
// it. Index 0 gives "OCC_TokenCount" and 26 the last key.
const char* LocalDataString::GetString(int index) {
  static constexpr std::array kKeys{"OCC_TokenCount",
                                    "OCC_EnterDungeon",
                                    "OCC_LastDungeonOpenTime",
                                    "OCC_ID",
                                    "OCC_DidAnyBoosterUse",
                                    "OCC_DidUseRetryChance",
                                    "OCC_IsClearOneCoinChallenge",
                                    "OCC_IsOpeningDungeon",
                                    "OCC_CurrentLevel",
                                    "OCC_DungeonOpenCount",
                                    "OCC_FirstGetTokenTime",
                                    "OCC_TokenCountSwitch",
                                    "OCC_LevelCountForTokenTime",
                                    "OCC_DungeonLevelFailCount",
                                    "OCC_DungeonLevelPlayCount",
                                    "OCC_ClearCountPerDungeonLevel",
                                    "OCC_FailCountPerDungeonLevel",
                                    "OCC_MidRewardCountInDungeon",
                                    "OCC_MidRewardCountInEvent",
                                    "OCC_MidRewardFailedCount",
                                    "AbnormalTermination",
                                    "IsDecreasingLife",
                                    "IsResetOneCoinChallenge",
                                    "LastPlayedGid",
                                    "LastQuestResetTime",
                                    "HowManyTimesInAWeekResetQuest",
                                    "LastResetQuestCountTime"};
  // `at` throws `std::out_of_range` outside 0 to 26. A negative index becomes a huge unsigned
  // number and throws as well.
  return kKeys.at(static_cast<std::size_t>(index));
}
