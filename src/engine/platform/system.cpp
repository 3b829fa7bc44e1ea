#include "engine/platform/system.h"

#include <SDL.h>

#include <stdexcept>

namespace engine {

std::filesystem::path DefaultDataFolder(const std::string& program) {
  const auto variable = [](const char* name) {
    const char* value = SDL_getenv(name);
    return std::filesystem::path(value != nullptr ? value : "");
  };
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / program;
  if (const auto home = variable("HOME"); home.is_absolute()) return home / ".local/share" / program;
  throw std::runtime_error("there is no folder to save in: neither XDG_DATA_HOME nor HOME is set");
}

std::string PreferredLocale() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), &SDL_free);
  if (!first || first->language == nullptr) return {};
  return first->country != nullptr ? std::string(first->language) + "_" + first->country : first->language;
}

bool OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace engine
