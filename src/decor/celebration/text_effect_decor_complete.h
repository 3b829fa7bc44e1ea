#pragma once

#include <vector>

#include "core/prelude.h"

namespace engine {
class MeshRenderer;
}

/// The celebration's title: the mesh beside it unfolds from its middle and bounces. Something else drives the values.
class TextEffectDecorComplete : public Component {
 public:
  void Start() override;
  void Update() override { CalculateAnimation(); }
  void CalculateAnimation();

  Curve tweenScaleCurve;  ///< How far a column has dropped into place, by how far it is revealed.
  Curve scaleCurve;       ///< Its height, likewise.
  Curve bounceCurve;
  double blowProgress = 0;  ///< How far the reveal has spread: 1 is to the edges.
  double bounceProgress = 0;
  double bounceX = 0;
  double bounceY = 0;
  int width = 30;  ///< In cells, each one unit across.
  int height = 10;

 private:
  Vec2 Bent(Vec2 rest, double bounce) const;

  Ref<MeshRenderer> mesh;
  std::vector<Vec2> cachedVertices;
};
