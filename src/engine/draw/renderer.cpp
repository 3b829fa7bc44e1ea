/*
 * Maps a layer's name to its sorting layer by an exact, case-sensitive search of a small table.
 */
#include "engine/draw/renderer.h"

#include <array>
#include <utility>

namespace engine {

SortingLayer SortingLayerNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, SortingLayer>, 4> kLayers{{
      {"Background", SortingLayer::Background},
      {"GameEffect", SortingLayer::GameEffect},
      {"UI", SortingLayer::UI},
      {"Overlay", SortingLayer::Overlay},
  }};
  for (const auto& [layerName, layer] : kLayers) {
    if (layerName == name) return layer;
  }
  // Default has no row, so "Default" and a misspelt name both end here.
  return SortingLayer::Default;
}

}  // namespace engine
