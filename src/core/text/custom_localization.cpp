/*
 * Keeps the language table, the current language and its font as shared state, and answers lookups
 * by key and language. `LoadXML` parses into a separate table, puts it in place only when all of
 * it is valid, and then switches to English. `SetLanguage` updates the language and font before it
 * raises `UpdateLanguageEvent`, on which labels fetch their text again. A lookup joins the row of
 * the key with the column of the language; until a table is loaded there are no columns, so it
 * finds nothing.
 */
#include "core/text/custom_localization.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "core/boot/game_hub.h"
#include "core/util/utils.h"
#include "engine/app/files.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kFileName = "language.xml";

// `cells` runs parallel to `Table::columns`. It may be shorter, and an empty optional marks a
// language without a text.
struct Row {
  std::string key;
  std::vector<std::optional<std::string>> cells;
};

// `rowOfKey` holds indexes rather than pointers, so it stays valid while `rows` grows and when the
// table is moved.
struct Table {
  const Row* Find(std::string_view key) const {
    const auto found = rowOfKey.find(std::string(key));
    return found == rowOfKey.end() ? nullptr : &rows[found->second];
  }

  // Gives `columns.size()` for a language the table lacks, so callers must check before indexing.
  // `UNKNOWN` is never a column.
  std::size_t ColumnOf(LanguageType language) const { return std::ranges::find(columns, language) - columns.begin(); }

  std::vector<LanguageType> columns;
  std::vector<Row> rows;
  std::unordered_map<std::string, std::size_t> rowOfKey;
};

Table& table = RunStatic<Table>();
LanguageType& currentLanguage = RunStatic(LanguageType::UNKNOWN);
Font& currentFont = RunStatic(Font::Default);

// Raw format adds no indentation or line breaks, which would otherwise end up in the displayed
// text.
std::string Markup(pugi::xml_node node) {
  std::ostringstream markup;
  node.print(markup, "", pugi::format_raw | pugi::format_no_escapes);
  return markup.str();
}

/// A cell's markup as it is written; only a CDATA section is unwrapped.
std::string InnerMarkup(pugi::xml_node cell) {
  std::string text;
  for (const pugi::xml_node part : cell) {
    text += part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata ? part.value() : Markup(part);
  }
  return text;
}

void AddDictionary(Table& into, pugi::xml_node node) {
  if (node.type() == pugi::node_comment) return;
  const pugi::xml_attribute key = node.attribute("key");
  // `rows.size()` is the index that the row added below will get. A repeated key fails to insert,
  // so its first row stays; a row without a key is turned away before the insertion.
  if (!key || !into.rowOfKey.emplace(key.value(), into.rows.size()).second) {
    return Log::Error("Node: {}ex{}", Markup(node), key ? " the key is used twice" : " the row has no key");
  }
  Row& row = into.rows.emplace_back(Row{key.value()});
  for (const pugi::xml_node cell : node) {
    // A comment in place of a cell holds that column open: text, comment, text fills columns 0 and
    // 2 and leaves 1 without a text.
    row.cells.push_back(cell.type() == pugi::node_comment ? std::nullopt : std::optional(InnerMarkup(cell)));
  }
}

// The match is exact, and one unknown name rejects the whole table.
LanguageType LanguageOfColumn(const std::string& name) {
  for (const LanguageColumn& column : kLanguageColumns) {
    if (name == column.name) return column.language;
  }
  throw std::invalid_argument(fmt::format("\"{}\" is not a known language", name));
}

/// Nothing for a document with too few nodes; throws for one that is broken.
std::optional<Table> ParseTable(std::string_view xml) {
  // Comments must be parsed because they hold places among the cells; dropped, they would shift
  // later texts into the wrong language. The declaration must be parsed because the root is looked
  // up as the node after it. Escapes are not decoded, so entities stay as they are written.
  constexpr unsigned kOptions = pugi::parse_declaration | pugi::parse_comments | pugi::parse_cdata | pugi::parse_eol;
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8);
  if (!result) throw std::invalid_argument(fmt::format("{} at byte {}", result.description(), result.offset));

  // A document without a declaration has its root as the first node, so nothing is found here and
  // the result is empty.
  const pugi::xml_node root = document.first_child().next_sibling();
  if (!root.first_child().next_sibling()) return std::nullopt;
  Table parsed;
  for (const pugi::xml_node node : root) AddDictionary(parsed, node);

  // The row "KEY" names the language of each column. It also stays in `rows` as an ordinary entry.
  const Row* header = parsed.Find("KEY");
  if (header == nullptr) throw std::invalid_argument("there is no row \"KEY\"");
  for (const auto& name : header->cells) parsed.columns.push_back(LanguageOfColumn(name.value_or("")));
  for (const Row& row : parsed.rows) {
    if (row.cells.size() > parsed.columns.size()) {
      throw std::invalid_argument(fmt::format("the row \"{}\" has more cells than there are languages", row.key));
    }
  }
  return parsed;
}

}  // namespace

Font LanguageFontTable::GetFont(LanguageType language) const {
  const auto entry = std::ranges::find(data, language, &LanguageWithFont::key);
  if (entry != data.end()) return entry->font;
  return data.empty() ? Font::Default : data.front().font;
}

Event<LanguageType>& CustomLocalization::UpdateLanguageEvent = RunStatic<Event<LanguageType>>();

void CustomLocalization::Load() { LoadXML(Resources::Text(kFileName).value_or("")); }

bool CustomLocalization::LoadXML(std::string_view xmlString) {
  if (xmlString.empty()) return false;
  try {
    std::optional<Table> parsed = ParseTable(xmlString);
    if (!parsed) return false;
    // Reached only after a full parse, so a failure leaves the old table in use.
    table = std::move(*parsed);
  } catch (const std::exception& error) {
    Log::Error("{} does not parse: {}", kFileName, error.what());
    return false;
  }
  // Outside the `try`, so an exception from a listener is not logged as a parse error. If the
  // table has no English column, no language is current, yet the load counts as a success.
  SetLanguage(LanguageType::ENGLISH);
  return true;
}

void CustomLocalization::SetLanguage(LanguageType languageType) {
  // Here the font stays and no event is raised, so labels keep what they show.
  if (table.ColumnOf(languageType) == table.columns.size()) {
    currentLanguage = LanguageType::UNKNOWN;
    return;
  }
  currentLanguage = languageType;
  currentFont = GetFont(languageType);
  // Raised even if the language is the same as before, which is how labels pick up a newly loaded
  // table.
  UpdateLanguageEvent(languageType);
}

LanguageType CustomLocalization::CurrentLanguage() { return currentLanguage; }

std::optional<std::string> CustomLocalization::Get(std::string_view key) { return Get(key, currentLanguage); }

std::optional<std::string> CustomLocalization::Get(std::string_view key, LanguageType languageType) {
  const Row* row = table.Find(key);
  const std::size_t column = table.ColumnOf(languageType);
  // A row shorter than the header simply lacks its last languages.
  return row != nullptr && column < row->cells.size() ? row->cells[column] : std::nullopt;
}

std::string CustomLocalization::TextOf(std::string_view key) {
  if (std::optional<std::string> text = Get(key)) return std::move(*text);
  // With no language current every key would miss, so only a gap in a current language is
  // reported.
  if (currentLanguage != LanguageType::UNKNOWN) Failures::Report(fmt::format("there is no text \"{}\"", key));
  return std::string(key);
}

std::string CustomLocalization::TextOf(std::string_view key, std::string_view value) {
  // "xxx left" with the value "5" becomes "5 left". If the key has no text, the replacement works
  // on the key itself.
  return Utils::ReplaceAll(TextOf(key), "xxx", value);
}

// Goes column by column, so a match in a late row of the first language beats one in an early row
// of the second. Cells without a text never match.
std::optional<std::string> CustomLocalization::GetKey(std::string_view value, LanguageType& language) {
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    for (const Row& row : table.rows) {
      if (column >= row.cells.size() || row.cells[column] != value) continue;
      language = table.columns[column];
      return row.key;
    }
  }
  language = LanguageType::UNKNOWN;
  return std::nullopt;
}

Font CustomLocalization::GetFont() { return currentFont; }

Font CustomLocalization::GetFont(LanguageType languageType) {
  const Ref<GameHub> hub = GameHub::Existing();
  return hub && hub->languageFontTable ? hub->languageFontTable->GetFont(languageType) : Font::Default;
}

// Ties the label to no key, so the caller has to show the text again after a change of language.
void CustomLocalization::Show(Text& label, std::string_view text) {
  label.SetText(text);
  label.font = currentFont;
}
