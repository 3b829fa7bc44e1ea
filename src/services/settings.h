#pragma once

#include <string>

namespace services {

/// A text of the shipped "settings.json": an id, an address or a cipher key.
/// One that is not there is reported as a failure and reads as empty.
std::string Setting(const std::string& name);

}  // namespace services
