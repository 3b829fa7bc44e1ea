#include "core/boot/splash.h"

#include "engine/draw/renderer.h"

namespace {
constexpr double kStartScale = 1000;
}

void ZoomAppear::Awake() {
  group = entity.Add<CanvasGroup>();
  group->alpha = 0;
  group->blocksPointer = false;
  entity.SetLocalScale(kStartScale);
}

void ZoomAppear::Start() {
  // The exponent is what eases; a straight run from so large a scale would fill the screen until its last frames.
  tween::Value(entity, 1, 0, zoomSeconds,
               [this](double exponent) { entity.SetLocalScale(std::pow(kStartScale, exponent)); })
      .SetEase(Ease::OutQuart)
      .SetDelay(delay)
      .OnComplete(this, [this] { group->blocksPointer = true; });
  tween::Fade(*group, 1, fadeSeconds).SetEase(Ease::InOutQuad).SetDelay(delay);
}
