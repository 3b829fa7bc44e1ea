#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where this user's copy of a program keeps its files, by the XDG rules. Throws when there is no such place.
std::filesystem::path DefaultDataFolder(const std::string& program);

/// The user's locale, such as "vi_VN"; empty when it is not known.
std::string PreferredLocale();

/// The system's opener ("xdg-open") started on an address, which it hands to the browser. Nothing waits for it: a
/// browser that was not running may keep the opener until it is closed.
class BrowserLaunch {
 public:
  enum class State { Running, Opened, Failed };

  /// Throws, with the reason, when the opener cannot be started, as when the system has none.
  explicit BrowserLaunch(const std::string& url);
  BrowserLaunch(const BrowserLaunch&) = delete;
  BrowserLaunch& operator=(const BrowserLaunch&) = delete;

  /// Looks without waiting. Once it is not `Running`, it stays as it is.
  State Poll();
  /// Why it failed.
  const std::string& Failure() const { return failure; }

 private:
  int process = -1;
  State state = State::Running;
  std::string failure;
};

}  // namespace engine
