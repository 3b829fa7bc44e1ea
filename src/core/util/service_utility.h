#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/language_type.h"

/// The small outside services.
namespace ServiceUtility {

/// True unless the system reports that no network can be reached.
bool InternetAvailable();

enum class WebPage { TermsOfUse, PrivacyPolicy, Help, StorePage, FanPage, Contact, About };
/// Opens the page in the browser, in the current language. One whose address is blank in the settings is only
/// logged; one that cannot be opened is logged and told to the player in a toast.
void OpenPage(WebPage page);
/// False when the page's setting is blank, so that `OpenPage` would open nothing.
bool HasAddress(WebPage page);

/// What the address of a page's setting opens: an "https" address as it stands, or the name of a page that ships with
/// the game, such as "help", as the "file" address of that page in the language, or else in English. Nothing for any
/// other address, and for a page that is not there.
std::optional<std::string> PageAddress(std::string_view setting, LanguageType language);

}  // namespace ServiceUtility
