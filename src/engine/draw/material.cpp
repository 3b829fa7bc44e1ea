/*
 * Reads named properties with a fallback, and copies materials so that a later change to one
 * leaves the other alone.
 */
#include "engine/draw/material.h"

namespace engine {
namespace {

template <class Properties, class T>
T Lookup(const Properties& properties, std::string_view name, T fallback) {
  const auto found = properties.find(name);
  // A value stored under another type counts as missing: a number read as a colour gives white.
  const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value != nullptr ? *value : fallback;
}

}  // namespace

std::shared_ptr<Material> Material::Copy() const {
  std::shared_ptr<Material> copy = Make(shader);
  copy->properties = properties;
  return copy;
}

double Material::GetFloat(std::string_view name, double fallback) const { return Lookup(properties, name, fallback); }

Vec2 Material::GetVector(std::string_view name) const { return Lookup(properties, name, Vec2{}); }

Color Material::GetColor(std::string_view name) const { return Lookup(properties, name, kWhite); }

Sprite Material::GetTexture(std::string_view name) const { return Lookup(properties, name, Sprite()); }

}  // namespace engine
