/*
 * Loads the input as a table of texts, then looks the key "a" up in each language and back again.
 */
#include "core/text/custom_localization.h"
#include "core/util/date_time.h"
#include "fuzz/targets/targets.h"

void fuzz::LanguageTable(engine::Engine& /*running*/, std::string_view input) {
  if (!CustomLocalization::LoadXML(input)) {
    return Require(!CustomLocalization::Get("KEY", LanguageType::ENGLISH), "a refused table leaves nothing behind");
  }
  for (const LanguageColumn& column : kLanguageColumns) {
    CustomLocalization::SetLanguage(column.language);
    DateTimeUtility::ToDayHour(100'000);
    const std::optional<std::string> text = CustomLocalization::Get("a");
    if (!text) continue;
    CustomLocalization::TextOf("a", "xxx");
    LanguageType language{};
    // Asks for some key and not for "a" itself, since two keys may share a text.
    Require(CustomLocalization::GetKey(*text, language).has_value(), "a text leads back to a key");
  }
}
