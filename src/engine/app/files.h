#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes, or nothing when there is no such file. Throws when it is there but cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step (temporary file, flush to disk, rename), so that a crash leaves the old or the new.
/// Throws with the file's name and the reason; the old file is then untouched.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

/// Renames a file that cannot be used to a name that is still free, and returns that name. Throws when it cannot.
std::filesystem::path MoveAside(const std::filesystem::path& path);

/// The "file" address of an absolute path, with every byte that an address cannot hold as it stands percent-encoded.
std::string FileAddress(const std::filesystem::path& path);
/// The path of a "file" address; nothing for another kind of address or one that encodes a control character.
std::optional<std::filesystem::path> PathOfFileAddress(std::string_view address);

/// What ships with the program.
class Resources {
 public:
  /// Found beside the program, in the build tree or where it is installed. Throws when it is in neither place.
  static const std::filesystem::path& Folder();
  /// A shipped text such as "table_decrypt/Option.txt", or nothing.
  static std::optional<std::string> Text(std::string_view name);
};

}  // namespace engine
