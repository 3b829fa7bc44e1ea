#include "core/util/service_utility.h"

#include "core/prelude.h"
#include "services/services.h"
#include "services/settings.h"

namespace ServiceUtility {

bool InternetAvailable() { return services::Get().platform->IsNetworkReachable(); }

void OpenPage(WebPage page) {
  constexpr std::array kSettings{"terms_url", "privacy_url", "help_url", "store_page_url", "fan_page_url"};
  const char* setting = kSettings.at(static_cast<std::size_t>(page));
  const std::string address = services::Setting(setting);
  if (address.empty()) return Log::Info("No page is opened: the setting \"{}\" is blank", setting);
  services::Get().platform->OpenUrl(address);
}

}  // namespace ServiceUtility
