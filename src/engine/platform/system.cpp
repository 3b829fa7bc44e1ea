/*
 * Asks the system for a data folder from the environment, a locale from SDL, and a browser through
 * a child process. BrowserLaunch starts the child in its constructor and keeps its process id.
 * Poll then collects the child's exit without blocking and turns it into a final state, which is
 * Opened exactly when no failure text was set.
 */
#include "engine/platform/system.h"

#include <SDL.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace engine {

std::filesystem::path DefaultDataFolder(const std::string& program) {
  const auto variable = [](const char* name) {
    const char* value = SDL_getenv(name);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  // An unset or relative value is passed over, so XDG_DATA_HOME=data falls through to HOME.
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / program;
  if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share" / program;
  throw std::runtime_error("there is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

std::string PreferredLocale() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
  if (!first || first->language == nullptr) return {};
  // A language without a country is returned alone, as "vi".
  return first->country != nullptr ? std::string(first->language) + "_" + first->country : first->language;
}

BrowserLaunch::BrowserLaunch(const std::string& url) {
  // The address goes as one argument, never through a shell.
  std::string program = "xdg-open";
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns its error number instead of setting errno.
  if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
    throw std::runtime_error(fmt::format("{} cannot be started: {}", program, std::strerror(error)));
  }
  process = child;
}

BrowserLaunch::State BrowserLaunch::Poll() {
  // Once waitpid has collected the child, its process id may be given to another process, so it
  // must not be asked about again.
  if (state != State::Running) return state;
  int status = 0;
  const pid_t ended = waitpid(process, &status, WNOHANG);
  if (ended == 0) return state;
  if (ended < 0) {
    failure = fmt::format("xdg-open is lost: {}", std::strerror(errno));
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    failure = fmt::format("xdg-open ended with status {}", WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    failure = fmt::format("xdg-open was ended by signal {}", WTERMSIG(status));
  }
  state = failure.empty() ? State::Opened : State::Failed;
  return state;
}

}  // namespace engine
