/*
 * Parses the input as a whole store: a refused text must change nothing, while after an accepted
 * one a key has at most one type, can be overwritten and can be saved.
 */
#include "engine/app/key_value_store.h"

#include <exception>

#include "fuzz/targets/targets.h"

using engine::KeyValueStore;

void fuzz::Preferences(engine::Engine& /*running*/, std::string_view input) {
  KeyValueStore::SetInt("before", 1);
  try {
    KeyValueStore::Parse(input);
  } catch (const std::exception&) {
    return Require(KeyValueStore::GetInt("before") == 1, "a refused text leaves the store as it was");
  }
  for (const char* key : {"", "a", "b", "c"}) {
    // A stored zero or empty string also answers nothing, so the count may be 0 for a key that
    // exists.
    const int answers = (KeyValueStore::GetInt(key) != 0) + (KeyValueStore::GetDouble(key) != 0) +
                        !KeyValueStore::GetString(key).empty();
    Require(answers <= (KeyValueStore::HasKey(key) ? 1 : 0), "a value has one type");
    KeyValueStore::SetInt(key, 7);
    Require(KeyValueStore::GetInt(key) == 7, "any value can be replaced");
  }
  KeyValueStore::Save();
}
