#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fields of a posted form, as name and text, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

// Both throw with the reason when the text is not a JSON object.
namespace Utils {

nlohmann::ordered_json JsonToDict(std::string_view strInputJson);
/// One field for each value that is not null. A form may not be empty, so then it gets a field that says so.
WebForm JsonToWebForm(std::string_view strInputJson);

}  // namespace Utils
