/*
 * Reads and replaces whole files, converts between paths and file addresses, and finds the folder
 * of the game's assets. ReplaceFile writes a temporary file, syncs it and renames it over the
 * target, so a reader finds either the old contents or the new. A missing file is an empty result
 * from ReadFile, while other failures throw with the path and the system's reason.
 */
#include "engine/app/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace fs = std::filesystem;
namespace {

// Owns an open file and closes it on every way out, exceptions included. Copying is forbidden
// because two owners would close the same number twice. A negative number means that opening
// failed, with the reason in errno.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  const int number;
};

[[noreturn]] void Throw(std::string_view verb, const fs::path& path, int error) {
  throw std::runtime_error(fmt::format("cannot {} {}: {}", verb, path.string(), std::strerror(error)));
}

/// The error number, or 0.
int WriteToDisk(const fs::path& path, std::string_view contents) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (file.number < 0) return errno;
  while (!contents.empty()) {
    const ssize_t written = write(file.number, contents.data(), contents.size());
    // A call broken off by a signal is tried again. The result is copied from errno before the
    // descriptor closes, so closing cannot change it.
    if (written < 0 && errno != EINTR) return errno;
    // A write may take only part: if 4 of 10 bytes went out, the loop goes on with the other 6.
    if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return fsync(file.number) == 0 ? 0 : errno;
}

fs::path FindResources() {
  // Two steps up from the program: for /opt/game/bin/play this is /opt/game, and /opt/game/assets
  // is tried first.
  const fs::path above = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const std::array candidates{above / "assets", above / GEMSTEAD_INSTALLED_ASSETS};
  for (const fs::path& folder : candidates) {
    if (fs::exists(folder / "pictures.json")) return folder;
  }
  throw std::runtime_error(
      fmt::format("the game's assets are neither in {} nor in {}", candidates[0].string(), candidates[1].string()));
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  // Only a file that does not exist gives nullopt; an empty one gives an empty string.
  if (file.number < 0 && errno == ENOENT) return std::nullopt;
  if (file.number < 0) Throw("read", path, errno);
  std::string contents;
  std::array<char, 1 << 16> buffer;
  // Zero marks the end of the file. An interrupted read gives -1 and goes round again.
  while (const ssize_t count = read(file.number, buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) Throw("read", path, errno);
    if (count > 0) contents.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return contents;
}

void ReplaceFile(const fs::path& path, std::string_view contents) {
  // Lies in the same folder as the target, since rename cannot move a file across file systems.
  const fs::path temporary = path.string() + ".tmp";
  int error = WriteToDisk(temporary, contents);
  // Skipped after a failed write, so the old file stays as it was and only the temporary one is
  // removed.
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Throw("write", path, error);
  }
  // The new name survives a power cut only once the folder is on disk too.
  const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (folder.number >= 0) fsync(folder.number);
}

fs::path MoveAside(const fs::path& path) {
  // Earlier copies are kept: with damaged-1 and damaged-2 present, the file becomes damaged-3.
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::exists(aside)) continue;
    if (rename(path.c_str(), aside.c_str()) != 0) Throw("move aside", path, errno);
    return aside;
  }
}

namespace {
constexpr std::string_view kFileScheme = "file://";
}  // namespace

std::string FileAddress(const fs::path& path) {
  std::string address(kFileScheme);
  for (const char letter : path.string()) {
    // The classification function needs a non-negative value, and a plain char may be negative for
    // bytes from 0x80 up.
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("/-._~").find(letter) != std::string_view::npos) {
      address += letter;
    } else {
      address += fmt::format("%{:02X}", byte);
    }
  }
  return address;
}

std::optional<fs::path> PathOfFileAddress(std::string_view address) {
  if (!address.starts_with(kFileScheme)) return std::nullopt;
  const auto digit = [](char letter) -> int {
    if (letter >= '0' && letter <= '9') return letter - '0';
    if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
    return -1;
  };
  std::string path;
  for (std::size_t at = kFileScheme.size(); at < address.size(); ++at) {
    int byte = static_cast<unsigned char>(address[at]);
    if (byte == '%') {
      // Both digits must lie within the address, so one that ends in "%4" is refused. "%41" gives
      // 4 * 16 + 1 = 65, the letter A.
      const int high = at + 2 < address.size() ? digit(address[at + 1]) : -1;
      const int low = at + 2 < address.size() ? digit(address[at + 2]) : -1;
      if (high < 0 || low < 0) return std::nullopt;
      byte = high * 16 + low;
      at += 2;
    }
    // Tested after decoding, so an escaped control character such as %00 or %0A is refused just
    // like a raw one.
    if (byte < 0x20 || byte == 0x7f) return std::nullopt;
    path += static_cast<char>(byte);
  }
  return path;
}

const fs::path& Resources::Folder() {
  // The search runs once, on the first call. If it throws, the next call searches again.
  static const fs::path folder = FindResources();
  return folder;
}

std::optional<std::string> Resources::Text(std::string_view name) { return ReadFile(Folder() / name); }

}  // namespace engine
