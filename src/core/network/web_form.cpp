/*
 * Turns JSON text into form fields; malformed text makes the parser throw.
 */
#include "core/network/web_form.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

nlohmann::ordered_json Utils::JsonToDict(std::string_view strInputJson) {
  auto dictionary = nlohmann::ordered_json::parse(strInputJson);
  if (!dictionary.is_object()) throw std::invalid_argument("the text is not a JSON object");
  return dictionary;
}

WebForm Utils::JsonToWebForm(std::string_view strInputJson) {
  // The dictionary needs a name: items() only refers to it, and a temporary could be gone before
  // the loop runs.
  const nlohmann::ordered_json dictionary = JsonToDict(strInputJson);
  WebForm form;
  for (const auto& [key, value] : dictionary.items()) {
    // Text goes in without quotes; 5 becomes "5".
    if (!value.is_null()) form.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
  }
  if (form.empty()) form.emplace_back("this post is null", "0");
  return form;
}
