/*
 * Looks up the texts a server sent and prepares them for display. `LoadLangTable` replaces the
 * whole map, `GetLangValue` cleans up one entry, and the other getters and setters build on it, so
 * an unknown key reaches them as an empty text.
 */
#include "core/tables/server_data_table.h"
#include "core/util/utils.h"
#include "engine/ui/text.h"

void ServerDataTable::LoadLangTable(const std::vector<PacketDataLanguageData>& records) {
  m_dicTableLang.clear();
  for (const PacketDataLanguageData& record : records) {
    // `emplace` keeps the first of two records with one key.
    if (!record.lang_key.empty()) m_dicTableLang.emplace(record.lang_key, record.lang_value);
  }
}

std::string ServerDataTable::GetLangValue(const std::string& key) const {
  const auto found = m_dicTableLang.find(key);
  if (found == m_dicTableLang.end()) return {};
  // A backslash followed by "n" in the stored text becomes a real line break. Trimming comes
  // first, so breaks written that way at either end survive.
  return Utils::ReplaceAll(std::string(Utils::Trimmed(found->second)), "\\n", "\n");
}

std::string ServerDataTable::GetLangValueParam(const std::string& key, const LangParams& params) const {
  using std::to_string;
  const std::pair<const char*, std::string> placeholders[] = {
      {"[LEVEL]", to_string(params.level)},
      {"[POINT]", to_string(params.point)},
      {"[STAR]", to_string(params.star)},
      {"[COUNT]", to_string(params.count)},
      {"[EPISODE]", to_string(params.episode)},
      {"[STAGE]", to_string(params.stage)},
      {"[NAME]", params.name},
      {"[USER_NAME]", params.user_name},
      {"[ITEM_NAME]", params.item_name},
      {"[TIME]", params.time},
      {"[SALE]", to_string(params.sale)},
      {"[COIN]", to_string(params.coin)},
      {"[TOKEN]", to_string(params.token)},
  };
  std::string text = GetLangValue(key);
  // Each placeholder gets its own pass in array order, so one that arrives inside an inserted
  // value is filled too if it stands later in the array.
  for (const auto& [placeholder, value] : placeholders) text = Utils::ReplaceAll(std::move(text), placeholder, value);
  return text;
}

void ServerDataTable::SetLangValue(Text& objText, const std::string& key) const { objText.SetText(GetLangValue(key)); }

void ServerDataTable::SetLangValueParam(Text& objText, const std::string& key, const LangParams& params) const {
  objText.SetText(GetLangValueParam(key, params));
}

std::string ServerDataTable::GetLangCode(std::string_view locale) {
  constexpr std::pair<const char*, const char*> kCodes[] = {
      {"fr", "FR"}, {"de", "GE"}, {"it", "IT"},    {"ja", "JP"},    {"ko", "KR"},
      {"pt", "PO"}, {"es", "SP"}, {"zh_CN", "CH"}, {"zh_SG", "CH"},
  };
  // An entry matches the whole locale or the part before the underscore: "de_DE" gives "GE"
  // through "de", and "zh_CN" matches whole, while "zh_TW" matches neither way and falls to "EN".
  for (const auto& [language, code] : kCodes) {
    if (locale == language || locale.substr(0, locale.find('_')) == language) return code;
  }
  return "EN";
}

void LocalizingText::Refresh() {
  const Ref<Text> label = entity.Get<Text>();
  if (!label) return;
  const std::string value = ServerDataTable::Instance().GetLangValue(StringKey);
  // Without a server text the label keeps its own, but the line spacing below changes either way.
  if (!value.empty()) label->SetText(value);
  label->style.lineSpacing = 0.8;
}
