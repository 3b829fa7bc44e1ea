#pragma once

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/utils.h"

// Reads and writes plain structs as JSON objects whose keys are the members' names.

template <class Record>
struct JsonFields;

#define JSON_FIELDS_VISIT(member) visit(#member, record.member);

/// Lists a struct's stored members, in the order in which they are written. Use it outside any namespace.
#define JSON_FIELDS(Record, ...)                                                \
  template <>                                                                   \
  struct JsonFields<Record> {                                                   \
    static void Visit(auto& record, auto&& visit) {                             \
      NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(JSON_FIELDS_VISIT, __VA_ARGS__)) \
    }                                                                           \
  }

namespace json_fields {

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

/// Absent keys and nulls leave a member as it is, unknown keys are ignored, and an `int` saturates.
/// A value of the wrong type throws with the path of keys that leads to it.
template <class T>
void Read(const nlohmann::json& json, T& value) {
  if constexpr (std::is_same_v<T, int>) {
    if (!json.is_number()) throw std::invalid_argument("a number is expected");
    value = Utils::TruncateToInt(json.get<double>());
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    json.get_to(value);
  } else if constexpr (requires { value.has_value(); }) {
    Read(json, value.emplace());
  } else if constexpr (kIsVector<T>) {
    if (!json.is_array()) throw std::invalid_argument("an array is expected");
    value.clear();
    for (const nlohmann::json& element : json) {
      typename T::value_type read{};
      Read(element, read);
      value.push_back(std::move(read));
    }
  } else {
    if (!json.is_object()) throw std::invalid_argument("an object is expected");
    JsonFields<T>::Visit(value, [&](const char* key, auto& member) {
      const auto found = json.find(key);
      if (found == json.end() || found->is_null()) return;
      try {
        Read(*found, member);
      } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("{}: {}", key, error.what()));
      }
    });
  }
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? Write(*value) : nullptr;
  } else if constexpr (kIsVector<T>) {
    auto array = nlohmann::ordered_json::array();
    for (const typename T::value_type& element : value) array.push_back(Write(element));
    return array;
  } else {
    auto object = nlohmann::ordered_json::object();
    JsonFields<T>::Visit(value, [&](const char* key, const auto& member) { object[key] = Write(member); });
    return object;
  }
}

/// Throws with the reason when the text is not a `T`.
template <class T>
T Parse(std::string_view text) {
  T value{};
  Read(nlohmann::json::parse(text), value);
  return value;
}

/// Compact, with no indentation.
template <class T>
std::string ToText(const T& value) {
  return Write(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace json_fields
