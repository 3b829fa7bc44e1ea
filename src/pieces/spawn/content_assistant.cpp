/*
 * Keeps templates by name and builds a fresh object from one on request. Wrong names throw, so a
 * mistake in a level shows at once.
 */
#include "pieces/spawn/content_assistant.h"

#include <stdexcept>

void ContentAssistant::Add(std::string name, Template build) {
  // `try_emplace` leaves an existing entry as it was, so a refused template replaces nothing.
  const auto [entry, added] = content.try_emplace(std::move(name), std::move(build));
  if (!added) throw std::invalid_argument(fmt::format("the level has two templates named \"{}\"", entry->first));
}

Ref<Entity> ContentAssistant::GetItem(std::string_view key) const {
  const auto entry = content.find(key);
  if (entry == content.end()) throw std::invalid_argument(fmt::format("the level has no template named \"{}\"", key));
  return Entity::Instantiate(entry->first, entry->second);
}

Ref<Entity> ContentAssistant::GetItem(std::string_view key, Vec2 position, double rotation) const {
  const Ref<Entity> item = GetItem(key);
  return item->SetPosition(position).SetRotation(rotation);
}
