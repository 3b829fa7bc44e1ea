/*
 * Opens pages whose places are kept in settings. `OpenPage` finds the setting's name, reads its
 * value and has `PageAddress` turn it into an address: an https one passes unchanged, a plain name
 * leads to a shipped HTML file. A blank setting is only logged, while an unusable value or a
 * failed opening also shows the player a message.
 */
#include "core/util/service_utility.h"

#include <algorithm>

#include "core/popup/popup_lite_message.h"
#include "core/prelude.h"
#include "core/text/custom_localization.h"
#include "core/util/utils.h"
#include "engine/app/files.h"
#include "services/services.h"
#include "services/settings.h"

namespace ServiceUtility {
namespace {

/// A page's name is all that a setting may say of where it lies, so that no setting can reach outside the pages.
bool IsPageName(std::string_view name) {
  // The name comes without its extension: "help-2" passes, "help.html" and "Help" do not.
  return !name.empty() && name.size() <= 40 && std::ranges::all_of(name, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '_' || letter == '-';
  });
}

void TellNotOpened(const std::string& setting, std::string_view reason) {
  Log::Warning("The page of \"{}\" is not opened: {}", setting, reason);
  PopupUtility::OpenPopupLiteMesage(CustomLocalization::TextOf("page_not_opened"));
}

std::string SettingOf(WebPage page) {
  // The order must follow the enumerators of `WebPage`, whose values are the indices here. `at`
  // throws for a value beyond the list.
  constexpr std::array kSettings{"terms_url",    "privacy_url", "help_url", "store_page_url",
                                 "fan_page_url", "contact_url", "about_url"};
  return kSettings.at(static_cast<std::size_t>(page));
}

}  // namespace

bool InternetAvailable() { return services::Get().platform->IsNetworkReachable(); }

std::optional<std::string> PageAddress(std::string_view setting, LanguageType language) {
  if (setting.starts_with("https://")) return std::string(setting);
  if (!IsPageName(setting)) return std::nullopt;
  const std::filesystem::path pages = Resources::Folder() / "pages";
  // The language's own folder comes first, so a page without a translation still opens in English.
  for (const std::string& folder : {Utils::LowerCase(ColumnOf(language).name), std::string("english")}) {
    const std::filesystem::path page = pages / folder / (std::string(setting) + ".html");
    if (std::filesystem::is_regular_file(page)) return FileAddress(std::filesystem::absolute(page));
  }
  return std::nullopt;
}

// True for any setting that is not blank, even one that `PageAddress` would refuse.
bool HasAddress(WebPage page) { return !services::Setting(SettingOf(page)).empty(); }

void OpenPage(WebPage page) {
  const std::string setting = SettingOf(page);
  const std::string address = services::Setting(setting);
  // This must come before `PageAddress`, which refuses an empty name and would lead to the
  // player's message.
  if (address.empty()) return Log::Info("No page is opened: the setting \"{}\" is blank", setting);
  const std::optional<std::string> url = PageAddress(address, CustomLocalization::CurrentLanguage());
  if (!url)
    return TellNotOpened(setting, fmt::format("\"{}\" is neither an https address nor a shipped page", address));
  Log::Info("Opening {}", *url);
  // The callback copies the setting's name, as it may run after this function has returned. It
  // gets a reason only on failure.
  services::Get().platform->OpenUrl(*url, {kNoOwner, [setting](const std::optional<std::string>& failure) {
                                             if (failure) TellNotOpened(setting, *failure);
                                           }});
}

}  // namespace ServiceUtility
