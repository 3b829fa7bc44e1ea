#pragma once

#include "core/prelude.h"
#include "engine/ui/canvas.h"

namespace ui {

/// The camera of a view layer, in that layer's turn.
Camera& AddCamera(Entity& parent, int viewLayer);
/// A canvas with a camera of its own; both are children of `parent`.
Canvas& AddCanvas(Entity& parent, int viewLayer);

}  // namespace ui
