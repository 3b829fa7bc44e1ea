#pragma once

#include "core/prelude.h"
#include "core/ui/ui_edge_snap_position.h"
#include "engine/draw/sprite_renderer.h"

/// A picture over its entity's rectangle, with a hole where the `SpriteMask` that it sits in lies.
class InvertMaskImage : public SpriteRenderer {
 public:
  using SpriteRenderer::SpriteRenderer;

  void OnEnable() override {
    mask = entity.GetInParent<SpriteMask>();
    maskInteraction = MaskInteraction::VisibleOutside;
    LateUpdate();
  }
  void LateUpdate() override { size = entity.Size(); }
};

/// Grows or shrinks its entity's rectangle, in proportion, until it just covers the canvas.
class BackgroundFitCamera : public Component {
 public:
  void Start() override {
    const Vec2 needed = UIUtility::GetCanvasSize() / entity.Size();
    entity.SetSize(entity.Size() * (std::max(needed.x, needed.y) + 0.01));
  }
};
