#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/app/files.h"

// What the readers of the shop's and the quests' files share.

/// Reads a shipped file with `parse`. Throws with the file's name and the reason.
template <class Parse>
auto ReadContentFile(const std::string& name, Parse parse) {
  try {
    const std::optional<std::string> text = engine::Resources::Text(name);
    if (!text) throw std::runtime_error("there is no such file");
    return parse(*text);
  } catch (const std::exception& error) {
    throw std::runtime_error(name + ": " + error.what());
  }
}

/// The value that a word of the file stands for. Throws for any other word.
template <class T>
T ValueNamed(const std::string& word, std::initializer_list<std::pair<const char*, T>> values) {
  for (const auto& [name, value] : values) {
    if (word == name) return value;
  }
  throw std::runtime_error("unknown word \"" + word + "\"");
}

/// Runs `read` on one entry of the file, naming the entry, by its member `idKey`, in what it throws.
template <class Json, class Read>
auto ReadEntry(const Json& entry, const char* idKey, Read read) {
  try {
    return read(entry);
  } catch (const std::exception& error) {
    throw std::runtime_error("\"" + entry.value(idKey, std::string()) + "\": " + error.what());
  }
}
