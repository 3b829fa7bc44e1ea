#pragma once

#include <optional>
#include <vector>

#include "engine/draw/renderer.h"

namespace engine {

/// A renderer with what its ancestors do to it.
struct DrawItem {
  Renderer* renderer = nullptr;
  int viewLayer = 0;
  Sorting sorting;
  double depth = 0;
  double alpha = 1;
  std::optional<Rect> clip;  ///< In world space.
  bool blocksPointer = true;
  int treeOrder = 0;
};

/// Fills `items` with every enabled renderer on an active object, back to front. Drawing and the pointer share it,
/// so what is seen in front is what is hit.
void CollectDrawItems(std::vector<DrawItem>& items);

}  // namespace engine
