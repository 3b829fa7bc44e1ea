/*
 * Looks goal pictures up by string key, letting a key for the player's current skin win over the
 * plain name.
 */
#include "play/hud/collect_icon_table.h"

#include "core/player/player_data.h"

void CollectIconTable::Add(std::string id, Sprite picture) {
  if (!pictures.emplace(id, picture).second) Log::Error("Duplicate collect icon ID: {}", id);
}

Sprite CollectIconTable::GetSprite(std::string_view name) const {
  // Name "a" with pack "b" tries "a_b" first, then "a".
  auto found = pictures.find(std::string(name) + "_" + PlayerData::current->match3Data.jewelPackId);
  if (found == pictures.end()) found = pictures.find(name);
  return found == pictures.end() ? Sprite() : found->second;
}
