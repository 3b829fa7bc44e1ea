/*
 * Looks up texts in the shipped settings, which are parsed once, at the first call.
 */
#include "services/settings.h"

#include <nlohmann/json.hpp>

#include "engine/app/files.h"
#include "engine/base/log.h"

namespace services {

std::string Setting(const std::string& name) {
  // Text that does not parse gives a discarded value instead of an exception. find() then returns
  // end(), and the report below tells this case from a missing name.
  static const auto settings =
      nlohmann::json::parse(engine::Resources::Text("settings.json").value_or(""), nullptr, /*allow_exceptions=*/false);
  const auto setting = settings.find(name);
  if (setting != settings.end() && setting->is_string()) return setting->get<std::string>();
  engine::Failures::Report(settings.is_object() ? fmt::format("settings.json has no text \"{}\"", name)
                                                : "settings.json is missing or is not a JSON object");
  return {};
}

}  // namespace services
