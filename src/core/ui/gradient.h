#pragma once

#include "core/prelude.h"
#include "engine/ui/image.h"

namespace Sorvik::Quorrin {

/// Shades the text or image beside it from top to bottom.
class Gradient : public Component {
 public:
  void ChangeColor(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
    if (IsActiveAndEnabled()) OnEnable();
  }

  void OnEnable() override {
    entity.Get<Graphic>()->gradient = {Lerp(bottomColor, topColor, Clamp01(Offset + 0.5)),
                                       Lerp(topColor, bottomColor, Clamp01(1.5 - Offset))};
  }
  void OnDisable() override { entity.Get<Graphic>()->gradient.reset(); }

  Color topColor = kWhite;
  Color bottomColor = kBlack;
  double Offset = 0.5;  ///< Below a half the top takes on the bottom's colour, above it the bottom the top's.
};

}  // namespace Sorvik::Quorrin
