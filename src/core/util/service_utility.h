#pragma once

/// The small outside services.
namespace ServiceUtility {

/// True unless the system reports that no network can be reached.
bool InternetAvailable();

enum class WebPage { TermsOfUse, PrivacyPolicy, Help, StorePage, FanPage };
/// Opens the page in the browser. One whose address is blank in the settings is only logged.
void OpenPage(WebPage page);

}  // namespace ServiceUtility
