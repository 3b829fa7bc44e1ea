#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Where this user's copy of a program keeps its files, by the XDG rules. Throws when there is no such place.
std::filesystem::path DefaultDataFolder(const std::string& program);

/// The user's locale, such as "vi_VN"; empty when it is not known.
std::string PreferredLocale();

/// Hands an address to the system's browser. False when that fails.
bool OpenInBrowser(const std::string& url);

}  // namespace engine
