#pragma once

#include <functional>
#include <memory>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

// What buying an item and the room's celebration both do to an item's part.
namespace Decor {

/// How many particles a part throws: more for a larger one.
struct PartBurst {
  int CountFor(const SpriteRenderer& part) const;

  int minEmitCount = 0;
  int maxEmitCount = 0;
  Curve particleCountEvaluator = Curve::Between(0, 1);
};

/// Wipes a part from the picture `old` to the one it shows now, with a copy of `blendMaterial`, which is returned.
/// At the end the part has its own material again and `done` runs.
std::shared_ptr<Material> BlendPart(SpriteRenderer& part, const Material& blendMaterial, Sprite old,
                                    double startProgress, double seconds, Action<> done);

}  // namespace Decor
