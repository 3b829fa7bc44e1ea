/*
 * Builds a flat grid once in Start and bends it anew on each Update. The bend is worked out from
 * the resting points in `cachedVertices`, so it never piles up from frame to frame.
 */
#include "decor/celebration/text_effect_decor_complete.h"

#include "engine/draw/mesh_renderer.h"

void TextEffectDecorComplete::Start() {
  mesh = entity.Get<MeshRenderer>();
  const Vec2 size{width, height};
  for (int row = 0; row <= height; ++row) {
    for (int column = 0; column <= width; ++column) {
      cachedVertices.push_back(Vec2{column, row} - (size / 2.0));
      mesh->uvs.push_back(Vec2{column, row} / size);
      if (row == height || column == width) continue;
      // Vertices run row by row, width + 1 in each: at width 30, the point above number 5 is 36.
      const int corner = column + (row * (width + 1));
      const int above = corner + width + 1;
      mesh->triangles.insert(mesh->triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
  CalculateAnimation();
}

void TextEffectDecorComplete::CalculateAnimation() {
  const double bounce = bounceCurve.Evaluate(bounceProgress);
  mesh->vertices.clear();
  for (const Vec2& rest : cachedVertices) mesh->vertices.push_back(Bent(rest, bounce));
}

Vec2 TextEffectDecorComplete::Bent(Vec2 rest, double bounce) const {
  constexpr double kRevealBand = 0.65;
  constexpr double kDrop = 2;
  const double outward = std::abs(rest.x) / (width / 2.0);
  // At progress 0 the middle is at 1, a column 0.325 of the way out at 0.5, and the edge at 0.
  const double revealed = 1 - Clamp01((outward - blowProgress) / kRevealBand);
  const Vec2 away{rest.x >= 0 ? 1 : -1, rest.y >= 0 ? 1 : -1};
  const Vec2 bounced = rest + (Vec2{bounceX, bounceY} * away * outward * bounce);
  return {bounced.x, (scaleCurve.Evaluate(revealed) * bounced.y) - (kDrop * (1 - tweenScaleCurve.Evaluate(revealed)))};
}
